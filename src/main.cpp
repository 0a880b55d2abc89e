// tarvone: dish, W2IMU feed horn and mesh leakage calculator for microwave dish builders.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design_cli/design_command.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/png_writer.h"
#include "platform/outside_text.h"
#include "platform/posix/atomic_file.h"
#include "platform/posix/key_script_file.h"
#include "platform/posix/program_files.h"
#include "platform/posix/signals.h"
#include "platform/program_end.h"
#include "screen/picture.h"
#include "screen/screen_text.h"
#include "shell/command_line.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

using namespace tarvone;

// Each file replaces the one named whole, or is not written at all.
int WriteHeadlessOutputs(const CommandLine& cl, const Picture& picture) {
  auto failed = [](const std::string& path, int error) {
    std::fprintf(stderr, "tarvone: cannot write %s: %s\n", PrintableText(path).c_str(),
                 std::strerror(error));
    return 1;
  };
  if (!cl.screenshotPath.empty()) {
    if (const int error = WritePicturePng(cl.screenshotPath, picture); error != 0) {
      return failed(cl.screenshotPath, error);
    }
  }
  if (!cl.screenTextPath.empty()) {
    const int error = WriteWholeFile(cl.screenTextPath, ScreenTextOf(picture), Placement::Replace);
    if (error != 0) return failed(cl.screenTextPath, error);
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
  if (status == 0) status = StatusOfExitCode(code);
  host.Terminal().SetEcho(true);
  SetCurrentHost(nullptr);
  return status;
}

#ifdef TARVONE_WINDOW_DIR
// The window is a program of its own (platform/sdl/window_main.cpp), run in this one's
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
  if (!args.empty() && IsDesignSubcommand(args[0])) return RunDesignCommand(args);
  CommandLine cl = ParseCommandLine(args, ReadKeyScriptFile);
  if (!cl.error.empty()) {
    // The message may quote an argument: no raw control byte reaches the terminal.
    std::fprintf(stderr, "tarvone: %s\nTry tarvone --help.\n", PrintableText(cl.error).c_str());
    return 2;
  }
  if (cl.showHelp) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (cl.showVersion) {
    std::printf("tarvone %s\n", TARVONE_VERSION);
    return 0;
  }
  if (!cl.headless) return RunWindow(argv);
  InstallSignalHandlers();
  return RunHeadless(cl);
}
