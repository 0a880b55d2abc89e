// tarvone-window: the screens in their window. `tarvone` starts it (exec, the same process
// and arguments) when a window is asked for, so that the subcommands and the headless
// runs never load SDL, X11 and the sound libraries.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/program_end.h"
#include "platform/posix/signals.h"
#include "platform/sdl/sdl_host.h"
#include "shell/command_line.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

using namespace tarvone;

// `tarvone` read any key script already; the window takes no keys from one.
std::string NoKeyFile(const std::string&, std::string& text) {
  text.clear();
  return {};
}

int RunWindow(const CommandLine& cl) {
  WindowOptions options;
  options.scale = cl.scale;
  options.fullscreen = cl.fullscreen;
  std::unique_ptr<Host> host = CreateSdlHost(options);
  SetCurrentHost(host.get());
  ResetProgramState();
  try {
    RunProgram(cl.colourArgument);
  } catch (const ProgramEnd&) {
  } catch (const TerminateRequest& request) {
    host.reset();
    SetCurrentHost(nullptr);
    return request.Status();
  }
  // No window could open: the exit screen has said why in the terminal; say what works.
  const bool noWindow = host->DisplayCode() == 0;
  host.reset();
  SetCurrentHost(nullptr);
  if (noWindow) {
    std::fputs(
        "tarvone: no display for a window; use --headless, or a subcommand such as tarvone dish "
        "(tarvone --help lists them)\n",
        stderr);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine cl =
      ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), NoKeyFile);
  if (!cl.error.empty() || cl.headless || cl.showHelp || cl.showVersion) {
    std::fputs("tarvone-window: the window of tarvone; run tarvone itself\n", stderr);
    return 2;
  }
  InstallSignalHandlers();
  return RunWindow(cl);
}
