#include "horn/horn_compute.h"

#include <gtest/gtest.h>

#include <string>

#include "dish/dish_compute.h"
#include "entry/parameter_tables.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

// The horn's accept step reads the value field from the screen, so each case puts its
// text into the field of a row as the current-row style draws it.
class HornComputeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    StartGraphics();
    CalcMode = CalcKind::Horn;
    DishScreenActive = false;
  }
  static void ShowInField(int row, const std::string& text) {
    ClearWindow(2, 58, row + 19, 64, row + 19);
    TextAttr = 15;
    WriteAttrText(58, row + 19, text);
    EditRow = static_cast<std::uint8_t>(row);
  }
};

TEST_F(HornComputeTest, AcceptsWithinTheFixedLimitsOnly) {
  struct Case {
    int row;
    const char* field;
    bool accepted;
    long double stored;  // what HornValue[row] holds afterwards
  };
  const Case cases[] = {
      {.row = 5, .field = "  0.52", .accepted = true, .stored = 0.52L},
      {.row = 5, .field = "  0.77", .accepted = true, .stored = 0.77L},
      {.row = 5, .field = " 0.519", .accepted = false, .stored = 0.55L},
      {.row = 5, .field = " 0.771", .accepted = false, .stored = 0.55L},
      {.row = 6, .field = "   0.1", .accepted = true, .stored = 0.1L},
      {.row = 6, .field = "    50", .accepted = true, .stored = 50.0L},
      {.row = 6, .field = "  0.09", .accepted = false, .stored = 1.296L},
      {.row = 6, .field = " 50.01", .accepted = false, .stored = 1.296L},
      {.row = 6, .field = " 1 2  ", .accepted = false, .stored = 1.296L},
      {.row = 6, .field = "1.2.3 ", .accepted = false, .stored = 1.296L},
      {.row = 6, .field = "      ", .accepted = false, .stored = 1.296L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    SetUp();
    HornScaled = c.row == 6;
    ShowInField(c.row, c.field);
    HornCompute();
    EXPECT_EQ(host.toneCount, c.accepted ? 0 : 1);
    EXPECT_NEAR(static_cast<double>(HornValue[c.row]), static_cast<double>(c.stored), 1e-12);
  }
}

TEST_F(HornComputeTest, DishScreenActiveLeavesTheFieldAlone) {
  // The results file recomputes the horn from the dish screen: no read, no beep.
  ShowInField(6, "  0.09");
  DishScreenActive = true;
  HornValue[6] = 2.4L;
  HornCompute();
  EXPECT_EQ(host.toneCount, 0);
  EXPECT_EQ(HornValue[6], 2.4L);
  EXPECT_EQ(DishValue[1], 2.4L);
  EXPECT_EQ(MeshValue[4], 2.4L);
}

TEST_F(HornComputeTest, FrequencyGoesToDishAndMeshButFdStaysHorns) {
  ShowInField(6, "  10.0");
  HornCompute();
  EXPECT_EQ(DishValue[1], 10.0L);
  EXPECT_EQ(MeshValue[4], 10.0L);
  EXPECT_NEAR(static_cast<double>(Wavelength), 0.0299793, 1e-12);

  HornScaled = false;
  ShowInField(5, "  0.62");
  HornCompute();
  EXPECT_NEAR(static_cast<double>(HornValue[5]), 0.62, 1e-12);
  EXPECT_EQ(DishValue[4], 0.5L);  // the dish's own F/D
  EXPECT_EQ(DishValue[1], 10.0L);
}

TEST_F(HornComputeTest, FrequencyTextIsAlwaysTenCharacters) {
  struct Case {
    long double ghz;
    const char* text;
  };
  const Case cases[] = {
      {.ghz = 1.296L, .text = "1.296 GHz "},
      {.ghz = 12.5L, .text = "12.500 GHz"},
      {.ghz = 0.1L, .text = "0.100 GHz "},
      {.ghz = 50.0L, .text = "50.000 GHz"},
      // An exact half rounds up, as the value field shows it (" 1.063").
      {.ghz = 1.0625L, .text = "1.063 GHz "},
  };
  DishScreenActive = true;  // take the stored frequency as it is
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HornValue[6] = c.ghz;
    HornCompute();
    EXPECT_EQ(FrequencyText, c.text);
  }
}

TEST_F(HornComputeTest, FormulaMethodReferenceValues) {
  struct Case {
    long double fd;
    double angle, diameterB, lengthB;  // degrees, wavelengths
    double angleTol, lengthTol;
  };
  // Angles to two decimals, lengths to four; the tolerances are half the last digit.
  const Case cases[] = {
      {.fd = 0.52L,
       .angle = 36.50,
       .diameterB = 1.2220,
       .lengthB = 0.9218,
       .angleTol = 0.005,
       .lengthTol = 0.00005},
      {.fd = 0.55L,
       .angle = 34.51,
       .diameterB = 1.2925,
       .lengthB = 1.3394,
       .angleTol = 0.005,
       .lengthTol = 0.00005},
      {.fd = 0.77L,
       .angle = 24.65,
       .diameterB = 1.8095,
       .lengthB = 3.6179,
       .angleTol = 0.005,
       .lengthTol = 0.00005},
  };
  DishScreenActive = true;
  HornScaled = false;
  for (const long double ghz : {1.296L, 0.1L, 50.0L}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(static_cast<double>(c.fd));
      SCOPED_TRACE(static_cast<double>(ghz));
      HornValue[6] = ghz;
      HornValue[5] = c.fd;
      HornCompute();
      EXPECT_NEAR(static_cast<double>(HornDimension[1]), c.angle, c.angleTol);
      EXPECT_NEAR(static_cast<double>(HornDimension[2]), c.diameterB, c.lengthTol);
      EXPECT_NEAR(static_cast<double>(HornDimension[3]), c.lengthB, c.lengthTol);
      // The narrow section and the probe are those of the scaled design.
      EXPECT_EQ(HornDimension[4], 0.71L);
      EXPECT_EQ(HornDimension[7], 0.35L);
    }
  }
}

TEST_F(HornComputeTest, ScaledMethodRestoresTheFixedDesign) {
  DishScreenActive = true;
  HornScaled = false;
  HornValue[5] = 0.77L;
  HornCompute();
  ASSERT_NE(HornDimension[1], 30.0L);
  HornScaled = true;
  HornCompute();
  EXPECT_EQ(HornDimension[1], 30.0L);
  EXPECT_EQ(HornDimension[2], 1.3L);
  EXPECT_EQ(HornDimension[3], 1.36L);
  EXPECT_NEAR(static_cast<double>(Wavelength), 0.231322, 5e-7);
}

}  // namespace
}  // namespace tarvone::testing
