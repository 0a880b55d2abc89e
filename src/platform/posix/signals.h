// Ctrl-C from the terminal is a user break (exit code 255 through the exit screen);
// SIGTERM, SIGHUP and SIGQUIT end the program at once (HUP and QUIT only where they were
// not ignored when the program started, as under nohup); SIGXFSZ and SIGPIPE are
// ignored, so the write that met them fails with its error. The handlers only set flags; the hosts
// look at them whenever the program waits.
#pragma once

namespace tarvone {

void InstallSignalHandlers();
// Throws ProgramEnd (user break) or TerminateRequest when a signal arrived.
void CheckSignals();
// For hosts that see a break of their own (Ctrl-Break in the window).
void RequestUserBreak();

}  // namespace tarvone
