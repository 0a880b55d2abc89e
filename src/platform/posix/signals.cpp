#include "platform/posix/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <initializer_list>

#include "host/program_end.h"

namespace tarvone {

namespace {
volatile sig_atomic_t g_userBreak = 0;
volatile sig_atomic_t g_terminate = 0;
volatile sig_atomic_t g_endAtOnce = 0;
int g_wakeRead = -1;
int g_wakeWrite = -1;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

struct TemporarySlot {
  volatile sig_atomic_t used = 0;
  char path[4096] = {};
};
TemporarySlot g_temporaries[kMostTemporaries];

// Only async-signal-safe calls: unlink and _exit.
[[noreturn]] void RemoveTemporariesAndEnd(int signal) {
  for (TemporarySlot& slot : g_temporaries) {
    if (slot.used) ::unlink(slot.path);
  }
  ::_exit(128 + signal);
}

void WakeWaiter() {
  if (g_wakeWrite < 0) return;
  const int saved = errno;
  const char byte = 1;
  // Non-blocking: with the pipe full a wake-up is already waiting.
  [[maybe_unused]] const ssize_t written = ::write(g_wakeWrite, &byte, 1);
  errno = saved;
}

void OnInterrupt(int signal) {
  if (g_endAtOnce) RemoveTemporariesAndEnd(signal);
  g_userBreak = 1;
  WakeWaiter();
}
void OnTerminate(int signal) {
  if (g_endAtOnce) RemoveTemporariesAndEnd(signal);
  g_terminate = signal;
  WakeWaiter();
}
}  // namespace

void InstallSignalHandlers(SignalEnd end) {
  g_endAtOnce = end == SignalEnd::AtOnce ? 1 : 0;
  if (g_wakeRead < 0) {
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
      g_wakeRead = ends[0];
      g_wakeWrite = ends[1];
    }
  }
  std::signal(SIGINT, OnInterrupt);
  // A closed terminal and Ctrl-\ end the program as SIGTERM does: never half-way
  // through a save, which these would otherwise cut short. Started under nohup, or in
  // the background of a script, they arrive ignored and stay so.
  std::signal(SIGTERM, OnTerminate);
  for (int signal : {SIGHUP, SIGQUIT}) {
    struct sigaction inherited {};
    sigaction(signal, nullptr, &inherited);
    if (inherited.sa_handler != SIG_IGN) std::signal(signal, OnTerminate);
  }
  // A file-size limit and a closed pipe then fail the write (EFBIG, EPIPE), which the
  // program reports, instead of killing it.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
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

int PendingTerminateSignal() {
  return g_terminate;
}

int RegisterTemporary(const char* path) {
  const std::size_t length = std::strlen(path);
  for (int i = 0; i < kMostTemporaries; ++i) {
    TemporarySlot& slot = g_temporaries[i];
    if (slot.used || length >= sizeof slot.path) continue;
    std::memcpy(slot.path, path, length + 1);
    slot.used = 1;
    return i;
  }
  return -1;
}

void ReleaseTemporary(int slot) {
  if (slot >= 0 && slot < kMostTemporaries) g_temporaries[slot].used = 0;
}

SignalsHeld::SignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : kEndingSignals) sigaddset(&ending, signal);
  pthread_sigmask(SIG_BLOCK, &ending, &previous_);
}

SignalsHeld::~SignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void RequestUserBreak() {
  g_userBreak = 1;
}

void CheckSignals() {
  if (g_terminate) throw TerminateRequest{g_terminate};
  if (g_userBreak) {
    g_userBreak = 0;
    ProgramEnd end;
    end.exitCode = kExitUserBreak;
    throw end;
  }
}

}  // namespace tarvone
