/*
 * Opens the mesh screen, either directly with preset values or by keys from the main menu, and
 * checks the numbers and pixels drawn on it against references. MeshValue holds the frequency in
 * [4], wire diameter d in [5] and spacing S in [6]. S is held within 0.02 to 0.2 wavelengths first
 * and d within S/25 to S/3 after it, so a new frequency can move both. The frequency is shared
 * with the dish and horn tables, and the tone count tells a refused entry from a value silently
 * pulled into range.
 */
#include "mesh/mesh_compute.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/parameter_tables.h"
#include "mesh/mesh_screen.h"
#include "number_text/decimal_text.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

using MeshComputeTest = HeadlessTest;

const std::string kOpenMesh = "<Down><Down><Enter>";

// Fills all six cells from the first column, so nothing of the old value stays behind: "10"
// becomes Home, 1, 0 and four spaces. Characters after the sixth are dropped.
std::string TypeField(const std::string& text) {
  std::string keys = "<Home>";
  for (std::size_t i = 0; i < 6; ++i) keys += i < text.size() ? std::string(1, text[i]) : "<Space>";
  return keys;
}

// Each text is the six cells as drawn, leading spaces included. A null gainLoss skips that check
// and a null wireMin skips all four limits, but leakage and noise must be set when ExpectResults
// is called.
struct MeshPicture {
  const char* leakage;  // dB
  const char* gainLoss;
  const char* noise;  // K
  const char* wireMin;
  const char* wireMax;
  const char* spacingMin;
  const char* spacingMax;
};

void ExpectResults(const MeshPicture& want) {
  EXPECT_EQ(HeadlessTest::CellText(65, 15, 6), want.leakage);
  if (want.gainLoss != nullptr) {
    EXPECT_EQ(HeadlessTest::CellText(65, 17, 6), want.gainLoss);
  }
  EXPECT_EQ(HeadlessTest::CellText(65, 19, 6), want.noise);
  if (want.wireMin == nullptr) return;
  EXPECT_EQ(HeadlessTest::ColourCellText(64, 24, 6), want.wireMin);
  EXPECT_EQ(HeadlessTest::ColourCellText(70, 24, 6), want.wireMax);
  EXPECT_EQ(HeadlessTest::ColourCellText(64, 25, 6), want.spacingMin);
  EXPECT_EQ(HeadlessTest::ColourCellText(70, 25, 6), want.spacingMax);
}

// The screen opened as the menu does, with the stored values set first; the opening runs
// MeshCompute, which pulls S and then d into their limits.
TEST_F(MeshComputeTest, ReferenceValuesOnTheScreen) {
  struct Case {
    const char* name;
    long double ghz, wire, spacing;
    MeshPicture want;
  };
  // At 1.296 GHz the wavelength is 231.32 mm, so S runs from 4.626 to 46.26 mm. A stored S of 99
  // therefore stops at 46.26 and d = 0.3 rises to 46.26 / 25 = 1.850; S = 1 rises to 4.626 and d =
  // 10 falls to 1.542.
  const Case cases[] = {
      {.name = "start values",
       .ghz = 1.296L,
       .wire = 1.54L,
       .spacing = 23.1L,
       .want = {" -11.1", "  0.35", "  22.6", " 0.924", " 7.700", " 4.626", " 46.26"}},
      {.name = "10 GHz, S pulled down to 0.2 wavelengths",
       .ghz = 10.0L,
       .wire = 1.54L,
       .spacing = 23.1L,
       .want = {" -15.7", "  0.12", "  7.88", " 0.240", " 1.999", " 0.600", " 5.996"}},
      {.name = "S = 0.2 wavelengths, d = S / 25",
       .ghz = 1.296L,
       .wire = 0.3L,
       .spacing = 99.0L,
       .want = {" -3.36", "  2.69", " 133.9", nullptr, nullptr, nullptr, nullptr}},
      {.name = "S = 0.02 wavelengths, d = S / 3",
       .ghz = 1.296L,
       .wire = 10.0L,
       .spacing = 1.0L,
       .want = {" -39.8", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    StartGraphics();
    MeshValue[4] = c.ghz;
    MeshValue[5] = c.wire;
    MeshValue[6] = c.spacing;
    // The screen is entered here without the menu, so the calculation and its rows are set by
    // hand; row 4 is the frequency.
    CalcMode = CalcKind::Mesh;
    EditRow = 4;
    PrevRow = 5;
    OpenMeshScreen();
    EXPECT_EQ(host.toneCount, 0);
    if (c.want.noise == nullptr) {
      EXPECT_EQ(CellText(65, 15, 6), c.want.leakage);
    } else {
      ExpectResults(c.want);
    }
  }
}

TEST_F(MeshComputeTest, GridWiresAndMarks) {
  EXPECT_FALSE(RunProgramWith(kOpenMesh));
  struct Case {
    int x, y;
    bool lit;
  };
  const Case cases[] = {
      {.x = 31, .y = 81, .lit = true},   {.x = 36, .y = 320, .lit = true},   // first wire
      {.x = 31, .y = 321, .lit = false}, {.x = 33, .y = 100, .lit = false},  // between edges
      {.x = 244, .y = 200, .lit = true}, {.x = 24, .y = 90, .lit = true},
      {.x = 255, .y = 307, .lit = true}, {.x = 256, .y = 307, .lit = false},
      {.x = 272, .y = 145, .lit = true}, {.x = 295, .y = 201, .lit = true},  // marks
      {.x = 138, .y = 360, .lit = true}, {.x = 190, .y = 331, .lit = true},  // S extension
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(PixelAt(c.x, c.y) == 15, c.lit);
  }
  EXPECT_EQ(CellText(35, 7, 27), "S  Centre to centre spacing");
  EXPECT_EQ(ColourCellText(46, 23, 12), "Freqency GHz");
  EXPECT_EQ(ColourCellText(46, 27, 29), "Use keys 0-9 . \x11\xC4\x18\x19\xC4\x10 <Enter>");
  EXPECT_EQ(CellText(50, 29, 21), "F1 Help   Esc to exit");
}

TEST_F(MeshComputeTest, TinyGainLossStillReadsAsANumber) {
  // Leakage near 40 dB leaves less than 0.001 dB of gain loss.
  StartGraphics();
  MeshValue[5] = 10.0L;
  MeshValue[6] = 1.0L;
  CalcMode = CalcKind::Mesh;
  EditRow = 4;
  PrevRow = 5;
  OpenMeshScreen();
  const std::string shown = CellText(65, 17, 6);
  long double value = 0;
  EXPECT_EQ(ConvertDecimalText(shown, value), 0) << shown;
  // A loss rounded to 0.000 would fail here, so the text has to keep a significant digit within
  // its six cells.
  EXPECT_GT(value, 0.0L);
  EXPECT_LT(value, 0.001L);
  EXPECT_EQ(CellText(71, 17, 1), " ");  // nothing runs past the six cells
}

TEST_F(MeshComputeTest, LimitsAsShownAreEnforcedAtBothEnds) {
  struct Case {
    int row;
    const char* typed;
    bool accepted;
  };
  // With the start values: wire 0.924 to 7.700, spacing 4.626 to 46.26.
  const Case cases[] = {
      {.row = 5, .typed = "0.924", .accepted = true},
      {.row = 5, .typed = "7.700", .accepted = true},
      {.row = 5, .typed = "0.923", .accepted = false},
      {.row = 5, .typed = "7.701", .accepted = false},
      {.row = 6, .typed = "4.626", .accepted = true},
      {.row = 6, .typed = "46.26", .accepted = true},
      {.row = 6, .typed = "4.625", .accepted = false},
      {.row = 6, .typed = "46.27", .accepted = false},
      {.row = 4, .typed = "0.1", .accepted = true},
      {.row = 4, .typed = "50", .accepted = true},
      {.row = 4, .typed = "0.09", .accepted = false},
      {.row = 4, .typed = "50.01", .accepted = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    // The screen opens on row 4, so Down reaches row 5 and Up wraps round to row 6.
    const std::string toRow = c.row == 4 ? "" : c.row == 5 ? "<Down>" : "<Up>";
    const long double before = MeshValue[c.row];
    EXPECT_FALSE(RunProgramWith(kOpenMesh + toRow + TypeField(c.typed) + "<Enter>"));
    EXPECT_EQ(host.toneCount, c.accepted ? 0 : 1);
    long double typed = 0;
    ASSERT_EQ(ConvertDecimalText(c.typed, typed), 0);
    if (c.accepted) {
      // Taken as typed; a spacing of 4.626 is then pulled silently up to the unrounded
      // 0.02 wavelengths (4.6264), which the rounded limit on the screen stands for.
      EXPECT_NEAR(static_cast<double>(MeshValue[c.row]), static_cast<double>(typed), 0.0005);
    } else {
      // Compared exactly, since a refused entry must not touch the stored number.
      EXPECT_EQ(MeshValue[c.row], before);
    }
  }
}

// At 50 GHz the old d of 1.54 mm still lies within the limits of the old S of 23.1 mm; checked
// before S fell to 1.199 mm it would stay too thick, so S has to come first.
TEST_F(MeshComputeTest, FrequencyFromTheDishPullsSpacingThenWireIn) {
  struct Case {
    const char* ghz;  // typed on the dish screen
    const char* spacing;
    const char* wire;
    MeshPicture want;
  };
  const Case cases[] = {
      // 0.2 wavelengths is 5.996 mm at 10 GHz; 1.54 mm stays within S/25..S/3.
      {.ghz = "10",
       .spacing = " 5.996",
       .wire = " 1.540",
       .want = {" -15.7", "  0.12", "  7.88", " 0.240", " 1.999", " 0.600", " 5.996"}},
      // At 50 GHz S stops at 1.199 mm, and the wire then at S/3.
      {.ghz = "50",
       .spacing = " 1.199",
       .wire = " 0.400",
       .want = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ghz);
    SetUp();
    // Esc leaves the dish item selected in the menu, so two Downs lead to the mesh screen.
    EXPECT_FALSE(RunProgramWith("<Enter>" + TypeField(c.ghz) + "<Enter><Esc><Down><Down><Enter>"));
    EXPECT_EQ(host.toneCount, 0);
    EXPECT_EQ(ColourCellText(58, 24, 6), c.wire);
    EXPECT_EQ(ColourCellText(58, 25, 6), c.spacing);
    if (c.want.noise != nullptr) ExpectResults(c.want);
  }
}

TEST_F(MeshComputeTest, FrequencyTypedHereGoesToDishAndHorn) {
  EXPECT_FALSE(RunProgramWith(kOpenMesh + TypeField("10") + "<Enter>"));
  EXPECT_EQ(MeshValue[4], 10.0L);
  EXPECT_EQ(DishValue[1], 10.0L);
  EXPECT_EQ(HornValue[6], 10.0L);
  // This is 0.2 of the 29.9793 mm wavelength; the stored S keeps the unrounded value while the
  // screen shows 5.996.
  EXPECT_NEAR(static_cast<double>(MeshValue[6]), 5.99586, 5e-6);
  ExpectResults({" -15.7", "  0.12", "  7.88", " 0.240", " 1.999", " 0.600", " 5.996"});
}

TEST_F(MeshComputeTest, OpeningCommitsTheShownValue) {
  StartGraphics();
  // The field shows 1.2346 as 1.235, and opening reads that text back, so the stored value becomes
  // the shown one and is what the other tables receive.
  MeshValue[4] = 1.2346L;
  CalcMode = CalcKind::Mesh;
  EditRow = 4;
  PrevRow = 5;
  OpenMeshScreen();
  EXPECT_NEAR(static_cast<double>(MeshValue[4]), 1.235, 1e-12);
  EXPECT_EQ(DishValue[1], MeshValue[4]);
  EXPECT_EQ(HornValue[6], MeshValue[4]);
  EXPECT_EQ(host.toneCount, 0);
}

}  // namespace
}  // namespace tarvone::testing
