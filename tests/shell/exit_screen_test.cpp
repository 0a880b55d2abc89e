/*
 * Checks what the user sees when the program ends: on the graphics screen after a fault or a
 * break, and as plain terminal text when a start-up check refuses to run. The key script drives
 * both: an empty one stops the exit screen at its wait, so its rows can be read, while a supplied
 * key lets it finish and restore the display.
 */
#include "shell/exit_screen.h"

#include <string>

#include "host/program_end.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "shell/shell_state.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

class ExitScreenTest : public HeadlessTest {
 protected:
  // The exit screen over the main menu, stopped at its "Press a key" (or finished when it
  // waits for nothing); returns the rows as ReadCellChar reads them.
  void ShowExitScreen(const ProgramEnd& ending, const std::string& keys = "") {
    StartGraphics();
    AppendKeys(keys);
    try {
      ExitScreen(ending);
    } catch (const ScriptEnded&) {
      // The script ran out inside ExitScreen, which is how a wait for a key shows here; with a key
      // supplied, ExitScreen returns and the flag stays false.
      waitedForKey = true;
    }
  }
  static std::string Row(int row) { return CellText(0, row, 80); }
  // The full 80-column row expected for text at col: At(34, 14, "Press a key") is 34 blanks, 11
  // characters and 35 blanks. The text must end within column 79, or the unsigned count of
  // trailing blanks wraps round.
  static std::string At(int col, int /*row*/, const std::string& text) {
    return std::string(col, ' ') + text + std::string(80 - col - text.size(), ' ');
  }
  bool waitedForKey = false;
};

ProgramEnd Fault(int code) {
  ProgramEnd end = EndWithCode(code);
  end.hasFaultAddress = true;
  end.address = FaultAddress{1, 4660};
  return end;
}

TEST_F(ExitScreenTest, FaultShowsCrashAddressCodeAndDescription) {
  struct {
    int code;
    const char* description;
  } const cases[] = {{200, "Divide by zero"},
                     {205, "Floating point overflow"},
                     {207, "Invalid floating point operation"},
                     {28, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    ShowExitScreen(Fault(c.code));
    EXPECT_TRUE(waitedForKey);
    EXPECT_EQ(Row(6), At(27, 6, "The programme has crashed!"));
    EXPECT_EQ(Row(7), std::string(80, ' '));
    EXPECT_EQ(Row(8), At(27, 8, "Error Address = 1:4660"));
    std::string row10 = At(27, 10, "Error = " + std::to_string(c.code));
    // "Error = 200" fills columns 27 to 37, so the description starts at 39. It replaces as many
    // blanks as it has characters, keeping the row at 80; for code 28 nothing is replaced.
    row10.replace(39, std::string(c.description).size(), c.description);
    EXPECT_EQ(Row(10), row10);
    EXPECT_EQ(Row(14), At(34, 14, "Press a key"));
  }
}

TEST_F(ExitScreenTest, UserBreakShowsOnlyTheCode) {
  ShowExitScreen(EndWithCode(kExitUserBreak));
  EXPECT_TRUE(waitedForKey);
  // Going through all the rows also catches remains of the menu and a crash or address line, which
  // an ending without a fault address must not show.
  for (int row = 0; row < 30; ++row) {
    SCOPED_TRACE(row);
    if (row == 10) {
      EXPECT_EQ(Row(row), At(27, 10, "Error = 255"));
    } else if (row == 14) {
      EXPECT_EQ(Row(row), At(34, 14, "Press a key"));
    } else {
      EXPECT_EQ(Row(row), std::string(80, ' '));
    }
  }
}

TEST_F(ExitScreenTest, AfterTheKeyThePaletteAndTextModeComeBack) {
  ShowExitScreen(Fault(200), "x");
  EXPECT_FALSE(waitedForKey);
  EXPECT_TRUE(host.ScriptUsedUp());
  EXPECT_TRUE(host.textModeEntered);
  EXPECT_EQ(ReadPaletteReg(3), 3);
  EXPECT_EQ(ReadPaletteReg(4), 4);
  EXPECT_EQ(ReadPaletteReg(0), 0);
  EXPECT_EQ(Video.picture.border, 0);
  // The picture kept for a screenshot still shows the message.
  ASSERT_TRUE(Shell.ExitPictureTaken);
  // Register 4 is 38 here but back to 4 in the live palette, so the picture must be taken before
  // the palette is restored.
  EXPECT_EQ(Shell.ExitPicture.paletteRegs[4], 38);
}

TEST_F(ExitScreenTest, StartupChecksEndInTheTerminal) {
  struct {
    OsVersion version;
    std::uint8_t display;
    int code;
    const char* message;
  } const cases[] = {
      {{3, 30}, 8, 3, "                  Needs DOS 4.0 or higher, DOS 6 recommended."},
      {{6, 22}, 7, 4, "                         Needs a VGA colour monitor."},
      {{3, 30}, 7, 3, "                  Needs DOS 4.0 or higher, DOS 6 recommended."},
  };
  // With both the version and the display unsuitable, code 3 wins over 4. The program ends
  // although the script holds no key for the printed prompt.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    host.version = c.version;
    host.displayCode = c.display;
    ASSERT_TRUE(RunProgramWith(""));
    EXPECT_EQ(end.exitCode, c.code);
    EXPECT_FALSE(host.graphicsEntered);
    EXPECT_EQ(host.Terminal().Printed(), "                            Programme can't run...\n" +
                                             std::string(c.message) + "\n" + std::string(34, ' ') +
                                             "Press a key\n");
  }
}

TEST_F(ExitScreenTest, DosLineShowsTheVersion) {
  for (const OsVersion v : {OsVersion{5, 0}, OsVersion{6, 22}, OsVersion{10, 4}}) {
    SetUp();
    host.version = v;
    // False means the program is still running when the empty script is used up, with the version
    // line on show.
    EXPECT_FALSE(RunProgramWith(""));
    const std::string line =
        "DOS " + std::to_string(v.major) + "." + std::to_string(v.minor) + " in use";
    EXPECT_EQ(ColourCellText(44, 26, static_cast<int>(line.size())), line);
  }
}

}  // namespace
}  // namespace tarvone::testing
