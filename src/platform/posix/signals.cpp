#include "platform/posix/signals.h"

#include <csignal>

#include "platform/program_end.h"

namespace tarvone {

namespace {
volatile sig_atomic_t g_userBreak = 0;
volatile sig_atomic_t g_terminate = 0;

void OnInterrupt(int) {
  g_userBreak = 1;
}
void OnTerminate(int) {
  g_terminate = 1;
}
}  // namespace

void InstallSignalHandlers() {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnTerminate);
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
