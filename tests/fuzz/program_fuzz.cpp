// The whole program under a stream of keys on the headless host: every byte picks one key
// a user could press. The program must never crash, never leave a non-finite value in a
// table, and keep its state within range.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "entry/parameter_tables.h"
#include "fuzz/fuzz_target.h"
#include "help/help_viewer.h"
#include "platform/headless/headless_host.h"
#include "platform/program_end.h"
#include "screen/palette.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

using namespace tarvone;

const char* const kKeys[] = {
    "0",       "1",       "2",        "3",        "4",        "5",      "6",           "7",
    "8",       "9",       ".",        "<Space>",  "<Enter>",  "<Esc>",  "<Up>",        "<Down>",
    "<Left>",  "<Right>", "<Home>",   "<End>",    "<Ins>",    "<Del>",  "<Backspace>", "<F1>",
    "<F3>",    "<F7>",    "<F8>",     "S",        "s",        "<PgUp>", "<PgDn>",      "<Enter>",
    "<Enter>", "<Down>",  "<Wait:3>", "<RShift>", "<LShift>", "x"};

void Check(bool condition) {
  if (!condition) std::abort();
}

// Results files go to a scratch folder of their own.
void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  char pattern[] = "/tmp/tarvone-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
  entered = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterScratchFolder();
  std::string script;
  for (std::size_t i = 0; i < size && i < 400; ++i) {
    script += kKeys[data[i] % (sizeof kKeys / sizeof kKeys[0])];
  }
  HeadlessHost host(ParseKeyScript(script).items);
  host.version = OsVersion{6, 22};
  SetCurrentHost(&host);
  ResetProgramState();
  try {
    RunProgram("");
  } catch (const ScriptEnded&) {
  } catch (const ProgramEnd&) {
  }
  for (long double v : DishValue) Check(std::isfinite(v));
  for (long double v : HornValue) Check(std::isfinite(v));
  for (long double v : MeshValue) Check(std::isfinite(v));
  for (int k = 1; k <= 10; ++k) Check(MinLimit[k] <= MaxLimit[k]);
  Check(BackgroundIndex >= 0 && BackgroundIndex <= 20);
  Check(MenuSel >= 1 && MenuSel <= 4);
  Check(HelpPage >= 1 && HelpPage <= 4);
  if (CalcMode >= CalcKind::Dish && CalcMode <= CalcKind::Mesh)
    Check(EditColumn >= 58 && EditColumn <= 63);
  SetCurrentHost(nullptr);
  return 0;
}
