#include "entry/field_editor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "dish/dish_screen.h"
#include "entry/parameter_tables.h"
#include "screen/keyboard.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"
#include "shell/shell_state.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

// The dish screen opened from the menu (item 1 is highlighted at start), then the keys.
class FieldEditorTest : public HeadlessTest {
 protected:
  void Dish(const std::string& keys) { EXPECT_FALSE(RunProgramWith("<Enter>" + keys)); }
  // The value field of parameter row r as it reads: the current row is opaque, the
  // others XOR over the green box.
  static std::string CurrentField(int row) { return CellText(58, ScreenRowOf(row), 6); }
  static std::string PlainField(int row) { return ColourCellText(58, ScreenRowOf(row), 6); }
};

TEST_F(FieldEditorTest, InsertPushesTheFieldRight) {
  // The cursor starts on the 1 of " 1.296"; the 6 in column 63 is lost.
  Dish("<Ins>2");
  EXPECT_EQ(CurrentField(1), " 21.29");
  EXPECT_EQ(EditColumn, 60);
  EXPECT_TRUE(FieldDirty);
  EXPECT_EQ(DishValue[1], 1.296L);
}

TEST_F(FieldEditorTest, OverwriteReplacesAtTheCursor) {
  Dish("2");
  EXPECT_EQ(CurrentField(1), " 2.296");
  EXPECT_EQ(EditColumn, 60);
}

TEST_F(FieldEditorTest, TypingInLastColumnStaysThere) {
  Dish("<End>7");
  EXPECT_EQ(CurrentField(1), " 1.297");
  EXPECT_EQ(EditColumn, 63);
  AppendKeys("<Ins>8");
  try {
    for (;;) EditKeyStep(nullptr);
  } catch (const ScriptEnded&) {
  }
  EXPECT_EQ(CurrentField(1), " 1.298");
  EXPECT_EQ(EditColumn, 63);
}

TEST_F(FieldEditorTest, BackspaceInFirstColumnDoesNothing) {
  Dish("<Home><Backspace>");
  EXPECT_EQ(CurrentField(1), " 1.296");
  EXPECT_EQ(EditColumn, 58);
  EXPECT_FALSE(FieldDirty);
}

TEST_F(FieldEditorTest, BackspaceAndDelPullBlankFromColumn64) {
  // Backspace from column 61 removes the point; Del at 62 and at 58 pull the rest left.
  Dish("<Right><Right><Backspace>");
  EXPECT_EQ(CurrentField(1), " 1296 ");
  EXPECT_EQ(EditColumn, 60);
  EXPECT_TRUE(FieldDirty);
  RunEditor("<End><Left><Del><Home><Del>");
  EXPECT_EQ(CurrentField(1), "129   ");
}

TEST_F(FieldEditorTest, MovesWithinTheField) {
  Dish("<Left><Left><Right><End><Right>");
  EXPECT_EQ(EditColumn, 63);
  RunEditor("<Home><Left>");
  EXPECT_EQ(EditColumn, 58);
}

TEST_F(FieldEditorTest, UpOnFirstRowWrapsToRowSix) {
  Dish("<Up>");
  EXPECT_EQ(EditRow, 6);
  RunEditor("");  // the pass that redraws both rows
  EXPECT_EQ(CurrentField(6), " 250.0");
  EXPECT_EQ(PlainField(1), " 1.296");
}

TEST_F(FieldEditorTest, DownOnRowSixWrapsToFirstRow) {
  Dish("<Up><Down>");
  EXPECT_EQ(EditRow, 1);
  RunEditor("");
  EXPECT_EQ(CurrentField(1), " 1.296");
  EXPECT_EQ(PlainField(6), " 250.0");
}

struct Refusal {
  const char* name;
  const char* typed;  // over the frequency field, overwrite mode, from column 58
};

TEST_F(FieldEditorTest, RefusedEntriesBeepOnceAndShowStoredValue) {
  const Refusal cases[] = {
      {"BlankBetweenDigits", "1<Space>2<Space><Space><Space>"},
      {"TwoPoints", "1.2.3<Space>"},
      {"AllBlank", "<Space><Space><Space><Space><Space><Space>"},
      {"LonePoint", "<Space><Space><Space><Space><Space>."},
      {"AboveLimit", "<Space>50.01"},
      {"BelowLimit", "<Space>0.099"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Dish(std::string("<Home>") + c.typed + "<Enter>");
    EXPECT_EQ(host.toneCount, 1);
    EXPECT_EQ(DishValue[1], 1.296L);
    EXPECT_FALSE(FieldDirty);
    RunEditor("");
    EXPECT_EQ(CurrentField(1), " 1.296");
    EXPECT_EQ(CellText(67, 3, 10), " 1.296 Ghz");
  }
}

struct RowLeave {
  const char* name;
  const char* keys;  // over the frequency field, then Up or Down
  int tones;
  long double stored;  // DishValue[1] afterwards
  int newRow;          // where the cursor went
  const char* field;   // row 1, now plain
  const char* panel;   // the frequency on the results panel
};

// Up and Down commit a changed field before the cursor moves; the row left then shows
// its stored value in the plain style.
TEST_F(FieldEditorTest, UpAndDownCommitTheChangedField) {
  const RowLeave cases[] = {
      {"DownAccepts", "<Home><Space>2.4<Space><Space><Down>", 0, 2.4L, 2, " 2.400", " 2.400 Ghz"},
      {"UpRefuses", "<Home><Space>99.00<Up>", 1, 1.296L, 6, " 1.296", " 1.296 Ghz"},
  };
  for (const RowLeave& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Dish(c.keys);
    RunEditor("");
    EXPECT_EQ(host.toneCount, c.tones);
    EXPECT_EQ(DishValue[1], c.stored);
    EXPECT_FALSE(FieldDirty);
    EXPECT_EQ(EditRow, c.newRow);
    EXPECT_EQ(PlainField(1), c.field);
    EXPECT_EQ(CellText(67, 3, 10), c.panel);
  }
}

struct LimitEntry {
  const char* name;
  int row;
  const char* typed;  // six cells from column 58
  bool accepted;
  long double stored;  // DishValue[row] afterwards
};

TEST_F(FieldEditorTest, DisplayedLimitsAreAcceptedExactly) {
  const LimitEntry cases[] = {
      {"FocalLower", 3, "<Space>2.510", true, 2.51L},
      {"FocalBelow", 3, "<Space>2.509", false, 5.0L},
      {"DepthUpper", 5, "<Space>2.490", true, 0},
      {"DepthAbove", 5, "<Space>2.491", false, 0},
      {"DiameterUpper", 2, "<Space>100.0", true, 100.0L},
      {"DiameterAbove", 2, "<Space>100.1", false, 10.0L},
      {"FrequencyUpper", 1, "<Space>50.00", true, 50.0L},
      {"FrequencyLower", 1, "<Space>0.100", true, 0.1L},
  };
  for (const LimitEntry& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    std::string keys;
    for (int r = 1; r < c.row; ++r) keys += "<Down>";
    Dish(keys + "<Home>" + c.typed + "<Enter>");
    EXPECT_EQ(host.toneCount, c.accepted ? 0 : 1);
    if (c.row == 5) {
      // The depth given comes back 1.0000031 times larger; F/D is what moved.
      // With the depth row current F/D is derived again even from a refused entry, from
      // the stored 1.250004 m.
      const double fd = c.accepted ? 10 / (2.49 * 16) : 0.5 * 15.99995 / 16;
      EXPECT_NEAR(static_cast<double>(DishValue[4]), fd, 1e-12);
    } else {
      EXPECT_NEAR(static_cast<double>(DishValue[c.row]), static_cast<double>(c.stored), 1e-15);
    }
  }
}

TEST_F(FieldEditorTest, DiameterAtShownLowerLimitIsRaisedToFourWavelengths) {
  Dish("<Down><Home><Space>0.925<Enter>");
  EXPECT_EQ(host.toneCount, 0);
  EXPECT_NEAR(static_cast<double>(DishValue[2]), 0.925287, 5e-7);
  EXPECT_EQ(DishValue[6], 23.0L);  // 0.925287 / 0.04 = 23.13
}

TEST_F(FieldEditorTest, EnterWithCleanFieldRedrawsButComputesNothing) {
  Dish("");
  // A diameter stored behind the screen's back: only a redraw can show it.
  DishValue[2] = 12.0L;
  RunEditor("<Enter>");
  EXPECT_EQ(PrevRow, EditRow);
  EXPECT_EQ(PlainField(2), " 12.00");
  EXPECT_EQ(CellText(67, 5, 10), " 10.00 m  ");  // the panel was not recomputed
  EXPECT_EQ(host.toneCount, 0);
}

TEST_F(FieldEditorTest, EnterOnRowSixRedrawsRowFive) {
  Dish("<Up>");
  RunEditor("");
  DishValue[5] = 2.0L;
  RunEditor("<Enter>");
  EXPECT_EQ(PlainField(5), " 2.000");
}

TEST_F(FieldEditorTest, EnterAcceptsAndShowsDisplayForm) {
  Dish("<Down><Home>12<Space><Space><Space><Space><Enter>");
  EXPECT_EQ(DishValue[2], 12.0L);
  RunEditor("");
  EXPECT_EQ(CurrentField(2), " 12.00");
  EXPECT_EQ(CellText(67, 5, 10), " 12.00 m  ");
}

TEST_F(FieldEditorTest, EscWithDirtyFieldKeepsStoredValue) {
  Dish("<Ins>2<Esc>");
  EXPECT_EQ(DishValue[1], 1.296L);
  EXPECT_EQ(host.toneCount, 0);
  EXPECT_TRUE(FieldDirty);              // the next screen's first commit takes its field
  EXPECT_EQ(CalcMode, CalcKind::Menu);  // back in the menu
}

TEST_F(FieldEditorTest, EscBackToMenuAndValuesKeptOnReturn) {
  Dish("<Down><Home>12<Space><Space><Space><Space><Enter><Ins><Esc>");
  EXPECT_EQ(ScreenId, ScreenKind::MainMenu);
  EXPECT_EQ(MenuSel, 1);
  // The highlight bar (colour 1) lies under item 1 on text row 14.
  EXPECT_EQ(ColourCellText(28, 14, 24), MenuText[1]);
  EXPECT_EQ(PixelAt(28 * 8, 14 * 16), 1);
}

TEST_F(FieldEditorTest, SecondVisitShowsValuesLeft) {
  Dish("<Down><Home>12<Space><Space><Space><Space><Enter><Ins><Esc><Enter>");
  EXPECT_EQ(CellText(67, 5, 10), " 12.00 m  ");
  EXPECT_EQ(PlainField(2), " 12.00");
  EXPECT_EQ(CurrentField(1), " 1.296");
  EXPECT_EQ(EditRow, 1);
  EXPECT_EQ(EditColumn, 59);
  EXPECT_TRUE(InsertMode);
}

TEST_F(FieldEditorTest, FunctionKeysSevenAndEightStepTheBackground) {
  Dish("<F7><F7><F8>");
  EXPECT_EQ(BackgroundIndex, 2);
  EXPECT_EQ(Video.picture.paletteRegs[0], BackgroundPalette[2]);
  EXPECT_EQ(Video.picture.paletteRegs[3], BackgroundPalette[2]);
}

TEST_F(FieldEditorTest, SOnDishScreenDoesNothing) {
  Dish("S<Down>s");
  EXPECT_EQ(PlainField(1), " 1.296");
  EXPECT_EQ(CurrentField(2), " 10.00");
  EXPECT_FALSE(FieldDirty);
  EXPECT_EQ(host.toneCount, 0);
}

// The mesh screen has no method switch and no results file: S and F3 change nothing.
TEST_F(FieldEditorTest, SAndF3OnMeshScreenDoNothing) {
  host.faults.listError = EIO;  // a save would beep and report the failure on row 26
  EXPECT_FALSE(RunProgramWith("<Down><Down><Enter>"));
  const auto before = Video.picture.pixels;
  RunEditor("S<F3>s");
  EXPECT_TRUE(Video.picture.pixels == before);
  EXPECT_EQ(host.toneCount, 0);
  EXPECT_EQ(ScreenId, ScreenKind::Mesh);
  EXPECT_TRUE(HornScaled);
}

// The cursor while no key comes: on while bit 1 of the tick count is 0. The run stops
// at the key check after the wait, leaving the cursor as the blink last drew it.
TEST_F(FieldEditorTest, CursorBlinksBlockInInsertUnderscoreInOverwrite) {
  bool seenOn = false;
  bool seenOff = false;
  for (bool insert : {true, false}) {
    for (int ticks = 1; ticks <= 4; ++ticks) {
      SCOPED_TRACE(std::string(insert ? "insert " : "overwrite ") + std::to_string(ticks));
      TearDown();
      SetUp();
      Dish((insert ? "<Ins><Wait:" : "<Wait:") + std::to_string(ticks) + ">");
      const bool on = ((BiosTickCount() / 2) & 1) == 0;
      (on ? seenOn : seenOff) = true;
      EXPECT_EQ(FieldEditor.CursorShown, on);
      const int x = 59 * 8;
      const int y = 20 * 16;
      if (on && insert) {
        EXPECT_EQ(CellText(59, 20, 1), "\xDB");
      } else if (on) {
        for (int line : {13, 14}) {
          for (int k = 0; k < 7; ++k) EXPECT_EQ(PixelAt(x + k, y + line), 15);
          EXPECT_EQ(PixelAt(x + 7, y + line), 0);
        }
      } else {
        EXPECT_EQ(CellText(59, 20, 1), "1");
      }
    }
  }
  EXPECT_TRUE(seenOn);
  EXPECT_TRUE(seenOff);
}

// The horn screen's method switch, on a bare input box with the horn rows' state.
class HornSwitchTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    StartGraphics();
    ClearWindow(2, 43, 19, 78, 28);
    CalcMode = CalcKind::Horn;
    DishScreenActive = false;
    HornScaled = false;
    FirstRow = 5;
    EditRow = 5;
    PrevRow = 5;
    EditColumn = 59;
    HornValue[5] = 0.6L;
  }
};

// Pixels of colour c in the F/D value field (text row 24): 154 XOR over green gives 8,
// 157 gives 15.
int FdFieldPixels(std::uint8_t c) {
  int n = 0;
  for (int y = 24 * 16; y < 25 * 16; ++y) {
    for (int x = 58 * 8; x < 64 * 8; ++x) n += Video.picture.At(x, y) == c ? 1 : 0;
  }
  return n;
}

TEST_F(HornSwitchTest, ToScaledResetsFdAndKeepsCursorOnRowSix) {
  RunEditor("S");
  EXPECT_TRUE(HornScaled);
  EXPECT_EQ(FirstRow, 6);
  EXPECT_EQ(HornValue[5], 0.55L);
  EXPECT_EQ(EditRow, 6);  // the wrap moved it off row 5
  RunEditor("<Up><Down>");
  EXPECT_EQ(EditRow, 6);
}

TEST_F(HornSwitchTest, BackToFormulaFreesRowFive) {
  RunEditor("s");
  EXPECT_GT(FdFieldPixels(8), 0);  // row 5 plain in the scaled style
  EXPECT_EQ(FdFieldPixels(15), 0);
  RunEditor("s");
  EXPECT_FALSE(HornScaled);
  EXPECT_EQ(FirstRow, 5);
  EXPECT_EQ(EditRow, 6);
  // The next pass redrew row 5 in the plain style again.
  EXPECT_EQ(ColourCellText(58, 24, 6), " 0.550");
  EXPECT_EQ(FdFieldPixels(8), 0);
  EXPECT_GT(FdFieldPixels(15), 0);
  RunEditor("<Up>");
  EXPECT_EQ(EditRow, 5);
}

}  // namespace
}  // namespace tarvone::testing
