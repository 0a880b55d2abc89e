// A fresh program on the headless host for every test, and ways to read the picture
// back: cells as ReadCellChar reads them, and cells drawn in colour over colour.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "entry/parameter_tables.h"
#include "host/program_end.h"
#include "platform/headless/headless_host.h"

namespace tarvone {

// A failed check on CalcMode or ScreenId prints the number, not the enum's byte.
inline void PrintTo(CalcKind kind, std::ostream* out) {
  *out << "CalcKind " << static_cast<int>(kind);
}
inline void PrintTo(ScreenKind kind, std::ostream* out) {
  *out << "ScreenKind " << static_cast<int>(kind);
}

}  // namespace tarvone

namespace tarvone::testing {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the whole program from start-up with the key script until the script is used
  // up or the program ends. Returns true when the program ended (then `end` says how).
  bool RunProgramWith(const std::string& script, const std::string& colour = "");
  // Start-up to the main menu only, without running the menu loop.
  void StartGraphics();
  // Feeds keys to an editor already open (after Open*Screen): EditKeyStep until the
  // script is used up.
  void RunEditor(const std::string& script);
  void AppendKeys(const std::string& script);

 public:
  // Text of cells (col .. col + count - 1, row), each as ReadCellChar reads it, code 0
  // as a blank.
  static std::string CellText(int col, int row, int count);
  // The same for text drawn in colour over colour (XOR attributes): a pixel counts as
  // lit where it differs from the colour most of the cell has.
  static std::string ColourCellText(int col, int row, int count);
  static std::uint8_t PixelAt(int x, int y);
  // The menu item on the blue highlight bar, 0 when none is, -1 when several are.
  static int HighlightedMenuItem();

 protected:
  HeadlessHost host;
  ProgramEnd end;
};

}  // namespace tarvone::testing
