/*
 * Runs the program from its menu with scripted keys, then reads the dish designer back from the
 * screen as text cells and pixels. Entries pass through the real input rows, so the tests cover
 * the limits, the rounding to what is shown and the redrawing of dependent rows together. Text in
 * the input box is read with ColourCellText, except for the value of the current row, which is
 * opaque and needs CellText.
 */
#include "dish/dish_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/parameter_tables.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

class DishScreenTest : public HeadlessTest {
 protected:
  // Enter on the first menu item opens the dish designer.
  void OpenFromMenu(const std::string& keys = "") {
    // False is expected because the program has not ended when the keys run out, which leaves the
    // designer on screen for the checks.
    EXPECT_FALSE(RunProgramWith("<Enter>" + keys));
  }
};

struct ScreenText {
  int col, row;
  std::string text;
  bool overColour;  // XOR text over the green input box
};

// Top or bottom edge of the double-line input box: its corners and 32 of ═ between.
std::string DoubleLineEdge(char left, char right) {
  // The 34 characters span columns 44 to 77, the same columns in which the test looks for the box
  // sides.
  std::string edge(34, '\xCD');
  edge.front() = left;
  edge.back() = right;
  return edge;
}

TEST_F(DishScreenTest, DefaultDishAsDrawn) {
  OpenFromMenu();
  // The 21 rows of the curve table fill screen rows 6 to 26, so row 27 has to stay blank. Trailing
  // spaces in the expected texts count too: they show that nothing is left over beside a shorter
  // value.
  const ScreenText expected[] = {
      {67, 3, " 1.296 Ghz", false},
      {67, 5, " 10.00 m  ", false},
      {67, 7, " 5.000 m  ", false},
      {67, 9, " 1.619 deg", false},
      {67, 11, " 40.06 dB ", false},
      {67, 13, " 106.3 deg", false},
      {67, 15, " -1.94 dB ", false},
      {67, 17, "  23.1 mm ", false},
      {44, 3, "      Antenna frequency ", false},
      {44, 17, "Maximum  mesh hole size ", false},
      {12, 3, "Radius  Radius  Height  Depth", false},
      {12, 5, " V X     V R      XX     RR", false},
      {10, 6, "     0       0       0    1250", false},
      {10, 26, "  5000    5201    1250       0", false},
      {10, 27, std::string(30, ' '), false},
      {11, 29, "Dimensions above in millimetres", false},
      {47, 29, "F1 Help  F3 Save  Esc to exit", false},
      {0, 3, "X", false},
      {8, 3, "R", false},
      {0, 16, "V", false},
      {0, 29, "X", false},
      {8, 29, "R", false},
      // The current row (1) in the current-row style, opaque.
      {46, 20, "Freqency GHz", true},
      {58, 20, " 1.296", false},
      {64, 20, " 0.100 50.00", true},
      {46, 21, "Diameter   m 10.00 0.925 100.0", true},
      {46, 22, "Focal dist m 5.000 2.510 10.00", true},
      {46, 23, "F/D ratio    0.500 0.251 1.000", true},
      {46, 24, "Dish depth m 1.250 0.625 2.490", true},
      {46, 25, "V X step  mm 250.0    10  2500", true},
      {46, 27, "Use keys 0-9 . \x11\xC4\x18\x19\xC4\x10 <Enter>", true},
      {44, 19, DoubleLineEdge('\xC9', '\xBB'), true},
      {44, 28, DoubleLineEdge('\xC8', '\xBC'), true},
      {44, 23, "\xBA", true},
      {77, 23, "\xBA", true},
  };
  for (const ScreenText& e : expected) {
    SCOPED_TRACE(std::to_string(e.col) + "," + std::to_string(e.row));
    const int n = static_cast<int>(e.text.size());
    EXPECT_EQ(e.overColour ? ColourCellText(e.col, e.row, n) : CellText(e.col, e.row, n), e.text);
  }
  EXPECT_TRUE(DishScreenActive);
  EXPECT_EQ(ScreenId, ScreenKind::Dish);
  EXPECT_EQ(FirstRow, 1);
  // The value field starts at column 58 with a blank, so 59 is its first digit.
  EXPECT_EQ(EditColumn, 59);
}

TEST_F(DishScreenTest, ParabolaAndLines) {
  OpenFromMenu();
  // The rims are 200 pixels above and below the vertex and 50 to its right, the same ratio as the
  // 5000 mm radius and 1250 mm depth.
  EXPECT_NE(PixelAt(11, 262), 0);  // vertex
  EXPECT_NE(PixelAt(61, 62), 0);   // rims
  EXPECT_NE(PixelAt(61, 462), 0);
  EXPECT_EQ(PixelAt(10, 262), 0);
  // The two vertical lines stand just outside the curve, at the vertex and at the rim. Testing the
  // pixel beyond each end fixes their extent at 63 to 462.
  for (int x : {9, 62}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(PixelAt(x, 62), 0);
    EXPECT_NE(PixelAt(x, 63), 0);
    EXPECT_NE(PixelAt(x, 462), 0);
    EXPECT_EQ(PixelAt(x, 463), 0);
  }
}

TEST_F(DishScreenTest, LimitsAreStoredAsShown) {
  OpenFromMenu();
  EXPECT_EQ(MinLimit[2], 0.925L);
  EXPECT_EQ(MinLimit[3], 2.51L);  // 10 / 3.98407 = 2.51000...
  EXPECT_EQ(MaxLimit[3], 10.0L);
  EXPECT_EQ(MinLimit[5], 0.625L);
  EXPECT_EQ(MaxLimit[5], 2.49L);  // 10 / 4.016 = 2.49004...
}

// At 2 m the focal distance may run from 2 / 3.98407 = 0.502 to 2.000 and the depth from 2 / 16 =
// 0.125 to 2 / 4.016 = 0.498. The step becomes 2 / 0.04 = 50.
TEST_F(DishScreenTest, FrequencyMovesDiameterLimitAndDiameterMovesTheOthers) {
  // 10 GHz: four wavelengths are 0.1199 m; then a 2 m dish.
  OpenFromMenu("<Home><Space>10.00<Enter><Down><Home><Space>2.000<Enter>");
  EXPECT_EQ(ColourCellText(64, 21, 12), " 0.120 100.0");
  EXPECT_EQ(ColourCellText(64, 22, 12), " 0.502 2.000");
  EXPECT_EQ(ColourCellText(64, 24, 12), " 0.125 0.498");
  EXPECT_EQ(CellText(67, 5, 10), " 2.000 m  ");
  EXPECT_EQ(DishValue[6], 50.0L);  // the diameter reset the V X step
}

TEST_F(DishScreenTest, DepthEntryShowsDerivedRowsAtOnce) {
  // Four moves down lead from row 1 to the depth in row 5. F/D is then 10 / (16 x 1.3) = 0.4808,
  // and the focal distance ten times that.
  OpenFromMenu("<Down><Down><Down><Down><Home><Space>1.300<Enter>");
  EXPECT_EQ(ColourCellText(58, 22, 6), " 4.808");
  EXPECT_EQ(ColourCellText(58, 23, 6), " 0.481");
  EXPECT_EQ(CellText(58, 24, 6), " 1.300");  // 1.300004, in the current-row style
  EXPECT_EQ(host.toneCount, 0);
}

TEST_F(DishScreenTest, QuarterFdThroughRoundedLimitsStaysFinite) {
  // 0.1 m at 12 GHz: the focal distance limit 0.0251 shows and is kept as 0.025, which is
  // F/D 0.25 with the focus in the rim plane: a half angle of 90 degrees.
  OpenFromMenu(
      "<Home><Space>12.00<Enter><Down><Home><Space>0.100<Enter><Down><Home><Space>0.025<Enter>");
  EXPECT_EQ(host.toneCount, 0);
  EXPECT_EQ(ColourCellText(58, 23, 6), " 0.250");
  EXPECT_EQ(CellText(67, 13, 10), " 180.0 deg");
  EXPECT_EQ(CellText(67, 15, 10), " -6.02 dB ");
}

TEST_F(DishScreenTest, RecomputationClearsTheMessageLine) {
  OpenFromMenu();
  TextAttr = 0x0F;
  WriteAttrText(46, 26, "Saved as PDA01296.1");
  ShowDishResults();
  // The 22 cells reach three past the 19 characters written, so the whole message must be gone.
  EXPECT_EQ(ColourCellText(46, 26, 22), std::string(22, ' '));
}

}  // namespace
}  // namespace tarvone::testing
