/*
 * Opens help with F1 from the main menu and the dish, horn and mesh screens, leaves it again, and
 * checks that the screen underneath comes back. Each key script stops with the program still on
 * that screen, so the tests can compare the shared program state with the text and pixels drawn.
 * They also require that no tone sounded on the way.
 */
#include <string>

#include "entry/parameter_tables.h"
#include "help/help_viewer.h"
#include "screen/picture.h"
#include "shell/shell_state.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

using HelpReturnTest = HeadlessTest;

TEST_F(HelpReturnTest, MainMenuRedrawnWithItsHighlight) {
  const struct {
    const char* keys;
    int item;
  } cases[] = {
      {"<F1><Esc>", 1},
      {"<Down><F1><Space><Esc>", 2},
      {"<Up><Up><F1><Esc>", 3},
      {"<Up><F1>x", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Each case needs a fresh start from item 1: two Ups then wrap through 4 to 3, whereas
    // starting from the previous case's item 2 they would end on 4.
    SetUp();
    EXPECT_FALSE(RunProgramWith(c.keys));
    EXPECT_EQ(ScreenId, ScreenKind::MainMenu);
    EXPECT_EQ(MenuSel, c.item);
    EXPECT_EQ(HighlightedMenuItem(), c.item);
    EXPECT_EQ(ColourCellText(20, 26, 20), "F1 for help and info");
    EXPECT_EQ(PixelAt(0, 0), 3);  // work areas back in the background colour
    EXPECT_EQ(host.toneCount, 0);
  }
}

TEST_F(HelpReturnTest, DishScreenRedrawnOnItsRow) {
  EXPECT_FALSE(RunProgramWith("<Enter><Down><Down><F1>2<Esc>"));
  EXPECT_EQ(ScreenId, ScreenKind::Dish);
  EXPECT_TRUE(DishScreenActive);
  EXPECT_EQ(EditRow, 3);
  EXPECT_EQ(EditColumn, 59);
  EXPECT_EQ(CellText(67, 5, 10), " 10.00 m  ");
  // Value rows are drawn 19 text rows below their row number, so row 3 is at 22.
  EXPECT_EQ(CellText(58, 22, 6), " 5.000");  // the current row's value
  EXPECT_EQ(CellText(47, 29, 29), "F1 Help  F3 Save  Esc to exit");
  EXPECT_EQ(PixelAt(47 * 8 + 1, 29 * 16 + 5), 15);  // drawn with TextAttr 15
  EXPECT_EQ(host.toneCount, 0);
  // The 2 typed in help picked this page, and the choice outlives the return to the dish screen.
  EXPECT_EQ(HelpPage, 2);
}

TEST_F(HelpReturnTest, HornScreenShowsBothRows) {
  const struct {
    const char* keys;
    int row;
  } cases[] = {
      {"<Down><Enter><F1><Esc>", 6},
      {"<Down><Enter>S<Up><F1><Esc>", 5},  // formula method, cursor on the F/D row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    EXPECT_FALSE(RunProgramWith(c.keys));
    EXPECT_EQ(ScreenId, ScreenKind::Horn);
    EXPECT_FALSE(DishScreenActive);
    EXPECT_EQ(EditRow, c.row);
    // The current row in white on the background, the other in the panel's style.
    const int other = 11 - c.row;
    // 11 - row swaps the two rows, 5 for 6 and 6 for 5; they are drawn at text rows 24 and 25. The
    // F/D row must be redrawn even in the first case, where the cursor starts below it.
    EXPECT_EQ(CellText(58, c.row + 19, 6), c.row == 6 ? " 1.296" : " 0.550");
    EXPECT_EQ(ColourCellText(58, other + 19, 6), other == 6 ? " 1.296" : " 0.550");
    EXPECT_EQ(host.toneCount, 0);
  }
}

TEST_F(HelpReturnTest, MeshScreenRedrawn) {
  EXPECT_FALSE(RunProgramWith("<Down><Down><Enter><F1><Esc>"));
  EXPECT_EQ(ScreenId, ScreenKind::Mesh);
  // Row 4 is the mesh screen's top row, where the cursor stands as no key moved it.
  EXPECT_EQ(EditRow, 4);
  EXPECT_EQ(CellText(65, 15, 6), " -11.1");
  EXPECT_EQ(CellText(50, 29, 21), "F1 Help   Esc to exit");
  EXPECT_EQ(host.toneCount, 0);
}

}  // namespace
}  // namespace tarvone::testing
