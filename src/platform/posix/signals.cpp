#include "platform/posix/signals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

#include "platform/program_end.h"

namespace tarvone {

namespace {
volatile sig_atomic_t g_userBreak = 0;
volatile sig_atomic_t g_terminate = 0;

void OnInterrupt(int) {
  g_userBreak = 1;
}
void OnTerminate(int signal) {
  g_terminate = signal;
}
}  // namespace

void InstallSignalHandlers() {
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
