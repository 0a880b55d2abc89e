// tarvone: dish, W2IMU feed horn and mesh leakage calculator for microwave dish builders.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design_cli/design_command.h"
#include "host/outside_text.h"
#include "host/program_end.h"
#include "os/atomic_file.h"
#include "os/program_files.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/png_writer.h"
#include "platform/posix/key_script_file.h"
#include "platform/posix/signals.h"
#include "screen/picture.h"
#include "screen/screen_text.h"
#include "shell/command_line.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

using namespace tarvone;

// Each file replaces the one named whole, or is not written at all; and both are whole
// before either takes its name, so a failure leaves both old files as they were.
int WriteHeadlessOutputs(const CommandLine& cl, const Picture& picture) {
  auto failed = [](const std::string& path, int error) {
    // Waiting for a stream, the run met an ending signal: it ends as the signal says.
    if (error == EINTR && PendingTerminateSignal() != 0) return 128 + PendingTerminateSignal();
    std::fprintf(stderr, "tarvone: cannot write %s: %s\n", PrintableText(path).c_str(),
                 OutputErrorText(error).c_str());
    return 1;
  };
  std::vector<PendingFile> files;
  files.reserve(2);
  if (!cl.screenshotPath.empty()) {
    PendingFile& shot = files.emplace_back(PendingFile{cl.screenshotPath, Placement::Replace, {}});
    if (const int error = shot.file.Open(shot.path); error != 0) return failed(shot.path, error);
    if (const int error = WritePicturePng(shot.file, picture); error != 0) {
      return failed(shot.path, error);
    }
  }
  if (!cl.screenTextPath.empty()) {
    PendingFile& text = files.emplace_back(PendingFile{cl.screenTextPath, Placement::Replace, {}});
    if (const int error = text.file.Open(text.path); error != 0) return failed(text.path, error);
    if (const int error = text.file.Write(ScreenTextOf(picture)); error != 0) {
      return failed(text.path, error);
    }
  }
  std::size_t which = 0;
  if (const int error = CommitTogether(files, which); error != 0) {
    return failed(files[which].path, error);
  }
  return 0;
}

// The process status of a headless run is the program's exit code (0 for a normal end or
// a script that ran out first), so a script sees faults, failed start-ups and breaks.
int StatusOfExitCode(int code) {
  return code >= 0 && code <= 255 ? code : 255;
}

int RunHeadless(CommandLine& cl) {
  HeadlessHost host(std::move(cl.keys));
  host.reportTones = true;
  SetCurrentHost(&host);
  ResetProgramState();
  bool ended = false;
  int code = 0;
  try {
    code = RunProgram(cl.colourArgument).exitCode;
    ended = true;
  } catch (const ScriptEnded&) {
    if (Shell.ExitScreenBegun) code = Shell.ExitCode;  // ran out at "Press a key"
  } catch (const ProgramEnd&) {
    ended = true;  // a break while the exit screen waited
    code = Shell.ExitCode;
  } catch (const TerminateRequest& request) {
    host.Terminal().SetEcho(true);
    SetCurrentHost(nullptr);
    return request.Status();
  }
  const Picture& picture = ended && Shell.ExitPictureTaken ? Shell.ExitPicture : Video.picture;
  int status = WriteHeadlessOutputs(cl, picture);
  // An ending signal while the outputs were written: they are whole, the run ends as told.
  if (status == 0 && PendingTerminateSignal() != 0) status = 128 + PendingTerminateSignal();
  if (status == 0) status = StatusOfExitCode(code);
  host.Terminal().SetEcho(true);
  SetCurrentHost(nullptr);
  return status;
}

#ifdef TARVONE_WINDOW_DIR
// The window is a program of its own (programs/window/window_main.cpp), run in this one's
// place with the same arguments, so that nothing else ever loads SDL and X11.
int RunWindow(char** argv) {
  std::string error;
  const std::string window = ProgramFile(TARVONE_WINDOW_DIR, "tarvone-window", error);
  if (!window.empty()) {
    execv(window.c_str(), argv);
    error = window + ": " + std::strerror(errno);
  }
  std::fprintf(stderr, "tarvone: cannot start the window: %s\n", PrintableText(error).c_str());
  return 1;
}
#else
int RunWindow(char**) {
  std::fputs("tarvone: this build has no window; use --headless\n", stderr);
  return 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A first word naming a subcommand selects it; anything else is the screens' command line.
  if (!args.empty() && IsDesignSubcommand(args[0])) {
    // One go, no key to wait for: a signal ends it at once, taking its temporaries along.
    InstallSignalHandlers(SignalEnd::AtOnce);
    return RunDesignCommand(args);
  }
  CommandLine cl = ParseCommandLine(args, ReadKeyScriptFile);
  if (!cl.error.empty()) {
    // The message may quote an argument: no raw control byte reaches the terminal.
    std::fprintf(stderr, "tarvone: %s\nTry tarvone --help.\n", PrintableText(cl.error).c_str());
    return 2;
  }
  if (cl.showHelp || cl.showVersion) {
    const std::string text =
        cl.showHelp ? UsageText() : std::string("tarvone ") + TARVONE_VERSION + "\n";
    if (const int error = WriteStandardOutput(text); error != 0) {
      std::fprintf(stderr, "tarvone: cannot write standard output: %s\n", std::strerror(error));
      return 1;
    }
    return 0;
  }
  if (!cl.screenshotPath.empty() && !cl.screenTextPath.empty() &&
      NamesOneFile(cl.screenshotPath, cl.screenTextPath)) {
    std::fprintf(
        stderr, "tarvone: --screenshot %s and --screen-text %s are one file\nTry tarvone --help.\n",
        PrintableText(cl.screenshotPath).c_str(), PrintableText(cl.screenTextPath).c_str());
    return 2;
  }
  if (!cl.headless) return RunWindow(argv);
  InstallSignalHandlers();
  return RunHeadless(cl);
}
