/*
 * Runs the whole program from key scripts and checks the main menu through its pixels, text,
 * palette registers and the shared selection and colour indices. A false result from
 * RunProgramWith means the script ran out with the program still waiting for a key, which leaves
 * the screen in place to be examined. A true result means the program ended by itself and its
 * ending is in end. Tests that run it repeatedly call SetUp in between, so that no selection or
 * colour carries over.
 */
#include <string>

#include "entry/parameter_tables.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

using MainMenuTest = HeadlessTest;

TEST_F(MainMenuTest, DrawsTheMainScreen) {
  EXPECT_FALSE(RunProgramWith(""));
  EXPECT_EQ(HighlightedMenuItem(), 1);
  // Item n stands on row 13 + n. Item 1 is left out because it is highlighted, and
  // HighlightedMenuItem has already matched its text by colour.
  for (int item = 2; item <= 4; ++item) EXPECT_EQ(CellText(28, 13 + item, 24), MenuText[item]);
  EXPECT_EQ(ColourCellText(44, 26, 15), "DOS 6.22 in use");
  EXPECT_EQ(ColourCellText(20, 26, 20), "F1 for help and info");
  EXPECT_EQ(ColourCellText(29, 19, 22), "Select with \x18\x19 <Enter>");
  EXPECT_EQ(ScreenId, ScreenKind::MainMenu);
  // Work areas in colour 3, the panel and the title's inside in colour 0 (green).
  EXPECT_EQ(PixelAt(0, 0), 3);
  EXPECT_EQ(PixelAt(639, 479), 3);
  EXPECT_EQ(PixelAt(200, 208), 0);
  EXPECT_EQ(PixelAt(88, 11), 15);   // title frame
  EXPECT_EQ(PixelAt(551, 30), 15);  // right side of the frame
  // Pixels hold register numbers, not colours: a panel pixel of 0 appears green because register 0
  // holds colour 2. With no colour argument the background comes from index 1.
  EXPECT_EQ(ReadPaletteReg(0), 2);
  EXPECT_EQ(ReadPaletteReg(3), BackgroundPalette[1]);
  EXPECT_EQ(ReadPaletteReg(4), 38);
}

TEST_F(MainMenuTest, HighlightMovesAndWraps) {
  struct {
    const char* keys;
    int item;
  } const cases[] = {
      {"<Down>", 2}, {"<Up>", 4}, {"<Down><Down><Down>", 4}, {"<Down><Down><Down><Down>", 1},
      {"<Esc>", 1},  {"x", 1},
  };
  // The four items form a ring: Up from item 1 gives 4, and four Downs return to 1. Esc and an
  // unassigned letter leave the selection alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    EXPECT_FALSE(RunProgramWith(c.keys));
    EXPECT_EQ(MenuSel, c.item);
    EXPECT_EQ(HighlightedMenuItem(), c.item);
  }
}

TEST_F(MainMenuTest, EscFromACalculatorBringsTheMenuBackOnItsItem) {
  const struct {
    const char* keys;
    int item;
  } cases[] = {
      {"<Enter><Esc>", 1},
      {"<Down><Enter><Esc>", 2},
      {"<Down><Down><Enter><Esc>", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    EXPECT_FALSE(RunProgramWith(c.keys));
    EXPECT_EQ(ScreenId, ScreenKind::MainMenu);
    EXPECT_EQ(CalcMode, CalcKind::Menu);
    EXPECT_EQ(MenuSel, c.item);
    EXPECT_EQ(HighlightedMenuItem(), c.item);
    // The other three rows must read as plain menu text, so a highlight left on a second item
    // would fail here.
    for (int item = 1; item <= 4; ++item) {
      if (item != c.item) {
        EXPECT_EQ(CellText(28, 13 + item, 24), MenuText[item]);
      }
    }
    EXPECT_EQ(ColourCellText(20, 26, 20), "F1 for help and info");
    EXPECT_EQ(ReadPaletteReg(0), 2);  // the panel green again
    EXPECT_EQ(PixelAt(0, 0), 3);
    EXPECT_EQ(PixelAt(639, 479), 3);
  }
}

TEST_F(MainMenuTest, EnterOnTheLastItemEndsLikeAltX) {
  // Up from item 1 wraps to item 4, so Enter then picks the last item.
  for (const char* keys : {"<Up><Enter>", "<Alt-X>"}) {
    SCOPED_TRACE(keys);
    SetUp();
    ASSERT_TRUE(RunProgramWith(keys));
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_FALSE(end.hasFaultAddress);
    EXPECT_TRUE(host.textModeEntered);
    // Normal end: nothing shown, no key awaited, palette given back.
    EXPECT_EQ(CellText(0, 0, 80), std::string(80, ' '));
    EXPECT_EQ(ReadPaletteReg(3), 3);
    EXPECT_EQ(ReadPaletteReg(4), 4);
    EXPECT_EQ(ReadPaletteReg(0), 0);
    EXPECT_EQ(Video.picture.border, 0);
  }
}

TEST_F(MainMenuTest, F7ChangesOnlyRegister3AndTheBorder) {
  EXPECT_FALSE(RunProgramWith(""));
  // This has to be a copy, since the second run draws into the same Video.picture.
  const Picture before = Video.picture;
  SetUp();
  EXPECT_FALSE(RunProgramWith("<F7>"));
  EXPECT_EQ(Video.picture.pixels, before.pixels);
  for (int reg = 0; reg < 16; ++reg) {
    if (reg != 3) {
      EXPECT_EQ(Video.picture.paletteRegs[reg], before.paletteRegs[reg]) << reg;
    }
  }
  // The start is index 1, so F7 moves to index 2 with colour 16, and F8 in a fresh run moves to
  // index 0 with colour 0.
  EXPECT_EQ(ReadPaletteReg(3), 16);
  EXPECT_EQ(Video.picture.border, 16);
  EXPECT_EQ(BackgroundIndex, 2);
  SetUp();
  EXPECT_FALSE(RunProgramWith("<F8>"));
  EXPECT_EQ(BackgroundIndex, 0);
  EXPECT_EQ(ReadPaletteReg(3), 0);
}

TEST_F(MainMenuTest, ColourArgument) {
  struct {
    const char* argument;
    // Whole numbers from 0 to 20 are taken, even after a leading space; the rest fall back to 1.
    // The 260 case catches a value cut to a byte, which would turn it into a valid 4.
    int index;
  } const cases[] = {{"0", 0},  {"7", 7},   {"20", 20}, {" 5", 5},  {"21", 1},
                     {"-1", 1}, {"260", 1}, {"3.5", 1}, {"abc", 1}, {"", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    SetUp();
    EXPECT_FALSE(RunProgramWith("", c.argument));
    EXPECT_EQ(BackgroundIndex, c.index);
    EXPECT_EQ(ReadPaletteReg(3), BackgroundPalette[c.index]);
  }
}

}  // namespace
}  // namespace tarvone::testing
