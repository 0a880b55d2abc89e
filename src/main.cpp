// tarvone: dish, W2IMU feed horn and mesh leakage calculator for microwave dish builders.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/headless/png_writer.h"
#include "platform/posix/signals.h"
#include "platform/program_end.h"
#include "platform/sdl/sdl_host.h"
#include "screen/picture.h"
#include "screen/screen_text.h"
#include "shell/command_line.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

using namespace tarvone;

int WriteHeadlessOutputs(const CommandLine& cl, const Picture& picture) {
  if (!cl.screenshotPath.empty() && !WritePicturePng(cl.screenshotPath, picture)) {
    std::fprintf(stderr, "tarvone: cannot write %s\n", cl.screenshotPath.c_str());
    return 1;
  }
  if (!cl.screenTextPath.empty()) {
    std::ofstream out(cl.screenTextPath, std::ios::binary);
    out << ScreenTextOf(picture);
    if (!out) {
      std::fprintf(stderr, "tarvone: cannot write %s\n", cl.screenTextPath.c_str());
      return 1;
    }
  }
  return 0;
}

int RunHeadless(const CommandLine& cl) {
  HeadlessHost host(cl.keys);
  host.reportTones = true;
  SetCurrentHost(&host);
  ResetProgramState();
  bool ended = false;
  try {
    RunProgram(cl.colourArgument);
    ended = true;
  } catch (const ScriptEnded&) {
  } catch (const ProgramEnd&) {
    ended = true;  // a break while the exit screen waited
  } catch (const TerminateRequest&) {
    return 143;
  }
  const Picture& picture = ended && Shell.ExitPictureTaken ? Shell.ExitPicture : Video.picture;
  const int status = WriteHeadlessOutputs(cl, picture);
  host.Terminal().SetEcho(true);
  SetCurrentHost(nullptr);
  return status;
}

int RunWindow(const CommandLine& cl) {
  WindowOptions options;
  options.scale = cl.scale;
  options.fullscreen = cl.fullscreen;
  std::unique_ptr<Host> host = CreateSdlHost(options);
  if (host == nullptr) {
    std::fputs("tarvone: this build has no window; use --headless\n", stderr);
    return 1;
  }
  SetCurrentHost(host.get());
  ResetProgramState();
  try {
    RunProgram(cl.colourArgument);
  } catch (const ProgramEnd&) {
  } catch (const TerminateRequest&) {
    host.reset();
    SetCurrentHost(nullptr);
    return 143;
  }
  host.reset();
  SetCurrentHost(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLine cl = ParseCommandLine(args);
  if (!cl.error.empty()) {
    std::fprintf(stderr, "tarvone: %s\nTry tarvone --help.\n", cl.error.c_str());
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
  InstallSignalHandlers();
  return cl.headless ? RunHeadless(cl) : RunWindow(cl);
}
