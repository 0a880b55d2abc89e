#include "platform/posix/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/program_end.h"

namespace tarvone {

namespace {
volatile sig_atomic_t g_userBreak = 0;
volatile sig_atomic_t g_terminate = 0;
int g_wakeRead = -1;
int g_wakeWrite = -1;

void WakeWaiter() {
  if (g_wakeWrite < 0) return;
  const int saved = errno;
  const char byte = 1;
  // Non-blocking: with the pipe full a wake-up is already waiting.
  [[maybe_unused]] const ssize_t written = ::write(g_wakeWrite, &byte, 1);
  errno = saved;
}

void OnInterrupt(int) {
  g_userBreak = 1;
  WakeWaiter();
}
void OnTerminate(int) {
  g_terminate = 1;
  WakeWaiter();
}
}  // namespace

void InstallSignalHandlers() {
  if (g_wakeRead < 0) {
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
      g_wakeRead = ends[0];
      g_wakeWrite = ends[1];
    }
  }
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnTerminate);
}

int SignalWakeupFd() {
  return g_wakeRead;
}

void DrainSignalWakeups() {
  if (g_wakeRead < 0) return;
  char bytes[64];
  while (::read(g_wakeRead, bytes, sizeof bytes) > 0) {
  }
}

void RequestUserBreak() {
  g_userBreak = 1;
}

void CheckSignals() {
  if (g_terminate) throw TerminateRequest{};
  if (g_userBreak) {
    g_userBreak = 0;
    ProgramEnd end;
    end.exitCode = kExitUserBreak;
    throw end;
  }
}

}  // namespace tarvone
