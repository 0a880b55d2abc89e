// Ctrl-C from the terminal is a user break (exit code 255 through the exit screen);
// SIGTERM, SIGHUP and SIGQUIT end the program at once (HUP and QUIT only where they were
// not ignored when the program started, as under nohup); SIGXFSZ and SIGPIPE are
// ignored, so the write that met them fails with its error. The handlers set flags and
// write a byte to a pipe, so a host that waits on file descriptors (the X connection)
// wakes at once for them; the hosts look at the flags whenever the program waits.
//
// A one-shot command (the design subcommands) has no place where it waits for keys: there
// SIGINT too ends the run, and every ending signal ends it in the handler itself, with
// status 128 + the signal, after removing the temporary files still being written, so an
// interrupted run leaves nothing behind.
#pragma once

#include <signal.h>

namespace tarvone {

enum class SignalEnd {
  AtTheNextWait,  // the screens: flags, looked at where the program waits
  AtOnce,         // a one-shot command: the handler cleans up and ends the process
};

void InstallSignalHandlers(SignalEnd end = SignalEnd::AtTheNextWait);
// Throws ProgramEnd (user break) or TerminateRequest when a signal arrived.
void CheckSignals();
// For hosts that see a break of their own (Ctrl-Break in the window).
void RequestUserBreak();
// The ending signal that arrived and is not yet acted on, or 0.
int PendingTerminateSignal();

// The read end of the pipe the handlers write to (-1 before InstallSignalHandlers):
// readable once a signal has arrived. Wait on it for reading, then call
// DrainSignalWakeups before CheckSignals.
int SignalWakeupFd();
void DrainSignalWakeups();

// Temporary files that an ending signal removes, so that no run cut short leaves one.
// At most kMostTemporaries at once and paths of fewer than 4096 bytes; a path that does
// not fit is not kept (RegisterTemporary returns -1) and only its owner removes it. Call
// both with the ending signals held (SignalsHeld), so that no signal falls between the
// file's creation and its registration or between its renaming and its release.
inline constexpr int kMostTemporaries = 8;
int RegisterTemporary(const char* path);
void ReleaseTemporary(int slot);

// While one lives, the ending signals wait (they are delivered when the last one goes):
// for steps that must happen together, as creating a file and registering it, or
// giving several files their names. It holds them for the calling thread, which is all
// a one-shot command has; where other threads run (the window's sound) the handlers only
// set flags, which no step can be cut short by.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace tarvone
