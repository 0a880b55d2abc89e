// The web page's program: the page calls tarvone_run once the module has loaded, and
// again for each new start; key events come in through the other entry points.
#include <emscripten.h>

#include <string>

#include "host/program_end.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_host.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

tarvone::WebHost& ThePage() {
  static tarvone::WebHost host;
  return host;
}

// The page's modifier bits, in the order page_keys.js sends them.
tarvone::KeyModifiers ModifiersOf(int bits) {
  tarvone::KeyModifiers mods;
  mods.shift = (bits & 1) != 0;
  mods.ctrl = (bits & 2) != 0;
  mods.alt = (bits & 4) != 0;
  mods.altGr = (bits & 8) != 0;
  mods.numLock = (bits & 16) != 0;
  return mods;
}

}  // namespace

extern "C" {

// colour is the page address's query, the command line's COLOUR argument.
EMSCRIPTEN_KEEPALIVE void tarvone_run(const char* colour) {
  using namespace tarvone;
  WebHost& host = ThePage();
  host.Restart();
  SetCurrentHost(&host);
  ResetProgramState();
  int exitCode = 0;
  try {
    exitCode = RunProgram(colour).exitCode;
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;  // a break while the exit screen waited
  }
  SetCurrentHost(nullptr);
  page_program_ended(exitCode);
}

// Bit 0 of the answer: the key is the program's (the page suppresses the browser's
// action); bit 1: the program has key bytes or a break to wake for.
EMSCRIPTEN_KEEPALIVE int tarvone_key_down(int usage, int modifiers, int character) {
  const bool programs = ThePage().KeyDown(static_cast<std::uint16_t>(usage), ModifiersOf(modifiers),
                                          static_cast<char32_t>(character));
  return (programs ? 1 : 0) | (ThePage().WantsWake() ? 2 : 0);
}

EMSCRIPTEN_KEEPALIVE void tarvone_key_up(int usage, int modifiers) {
  ThePage().KeyUp(static_cast<std::uint16_t>(usage), ModifiersOf(modifiers));
}

EMSCRIPTEN_KEEPALIVE void tarvone_focus_lost() {
  ThePage().FocusLost();
}
}
