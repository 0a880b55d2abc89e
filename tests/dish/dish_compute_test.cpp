/*
 * Checks how DishCompute turns the six given values of a dish into its geometry, beam, gain, feed
 * and mesh figures. Inputs and results share one global array, DishValue, and EditRow tells the
 * calculation which value was just given, so each test sets both before the call. A table of cases
 * covers the figures themselves. Separate tests cover the other globals the calculation changes,
 * and a zero frequency, which ends in a ProgramEnd exception or, in a full run, on the exit
 * screen.
 */
#include "dish/dish_compute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

#include "dish/curve_table.h"
#include "entry/parameter_tables.h"
#include "host/program_end.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {
namespace {

// A dish computed with the screen inactive: the values are set directly, nothing is read
// from the screen.
struct DishCase {
  const char* name;
  int editRow;
  // The defaults agree with one another, so a case names only what it changes: F/D is 5 / 10 =
  // 0.5, depth is 10 / (16 x 0.5) = 1.25 and step is 10 / 0.04 = 250.
  long double frequency = 1.296L;
  long double diameter = 10.0L;
  long double focal = 5.0L;
  long double fd = 0.5L;
  long double depth = 1.25L;
  long double step = 250.0L;
  // Expected, each to within half its last shown digit; unset means not checked.
  std::optional<long double> wantDiameter{}, wantFocal{}, wantFd{}, wantDepth{}, wantStep{};
  std::optional<long double> wantBeamwidth{}, wantGain{}, wantFeedAngle{}, wantTaper{}, wantHole{};
  long double tolerance = 5e-4L;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DishCase; without
// it a failure would print the struct as raw bytes.
void PrintTo(const DishCase& c, std::ostream* os) {
  *os << c.name;
}

// The parameter comes in through WithParamInterface because HeadlessTest already supplies the test
// base class.
class DishComputeTest : public HeadlessTest, public ::testing::WithParamInterface<DishCase> {};

void ExpectNear(const char* what, const std::optional<long double>& want, long double got,
                long double tolerance) {
  if (!want) return;
  // EXPECT_NEAR compares doubles, so the long double values are narrowed here; the tolerances are
  // far coarser than that loses.
  EXPECT_NEAR(static_cast<double>(got), static_cast<double>(*want), static_cast<double>(tolerance))
      << what;
}

TEST_P(DishComputeTest, DerivesTheDish) {
  const DishCase& c = GetParam();
  DishScreenActive = false;
  // The row decides what is derived from what: row 3 takes the focal distance as given and works
  // out F/D, row 5 does the same from the depth.
  EditRow = static_cast<std::uint8_t>(c.editRow);
  DishValue[1] = c.frequency;
  DishValue[2] = c.diameter;
  DishValue[3] = c.focal;
  DishValue[4] = c.fd;
  DishValue[5] = c.depth;
  DishValue[6] = c.step;
  DishCompute();
  ExpectNear("diameter", c.wantDiameter, DishValue[2], c.tolerance);
  ExpectNear("focal distance", c.wantFocal, DishValue[3], c.tolerance);
  ExpectNear("F/D", c.wantFd, DishValue[4], c.tolerance);
  ExpectNear("depth", c.wantDepth, DishValue[5], c.tolerance);
  // The step is compared exactly, since it comes out as a whole even number: 11.99172 / 0.04 =
  // 299.8 becomes 300.
  if (c.wantStep) {
    EXPECT_EQ(DishValue[6], *c.wantStep);
  }
  ExpectNear("beamwidth", c.wantBeamwidth, DishValue[7], c.tolerance);
  ExpectNear("gain", c.wantGain, DishValue[8], c.tolerance);
  ExpectNear("feed beamwidth", c.wantFeedAngle, DishValue[9], c.tolerance);
  ExpectNear("taper", c.wantTaper, DishValue[10], c.tolerance);
  ExpectNear("mesh hole", c.wantHole, DishValue[11], c.tolerance);
  // This covers results for which a case gives no expectation, so an infinity or NaN cannot slip
  // through in an unchecked slot.
  for (int slot = 1; slot <= 11; ++slot) EXPECT_TRUE(std::isfinite(DishValue[slot])) << slot;
  EXPECT_EQ(host.toneCount, 0);
}

// The DefaultDish figures can be followed by hand with a wavelength of 0.2313218 m: beamwidth 70 x
// 0.2313218 / 10 = 1.619252, feed angle 4 atan(1 / (4 x 0.5)) = 106.2602, taper 20 log10(cos^2
// 26.565 deg) = -1.938202, and a mesh hole of a tenth of the wavelength in mm. Depth is 10 /
// (15.99995 x 0.5) = 1.250004. Case names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DishComputeTest,
    ::testing::Values(
        DishCase{.name = "DefaultDish",
                 .editRow = 1,
                 .wantDiameter = 10.0L,
                 .wantFocal = 5.0L,
                 .wantDepth = 1.250004L,
                 .wantStep = 250.0L,
                 .wantBeamwidth = 1.619252L,
                 .wantGain = 40.0571L,
                 .wantFeedAngle = 106.2602L,
                 .wantTaper = -1.938202L,
                 .wantHole = 23.13218L,
                 .tolerance = 5e-5L},
        // 0.1 GHz makes 4 wavelengths 11.99 m: the dish grows and the step follows.
        DishCase{.name = "LowFrequencyRaisesDiameter",
                 .editRow = 1,
                 .frequency = 0.1L,
                 .wantDiameter = 11.99172L,
                 .wantStep = 300.0L,
                 .tolerance = 5e-6L},
        DishCase{.name = "FrequencyKeepsStepWhenDishBigEnough",
                 .editRow = 1,
                 .frequency = 10.0L,
                 .step = 100.0L,
                 .wantDiameter = 10.0L,
                 .wantStep = 100.0L},
        DishCase{.name = "DepthGivesFd",
                 .editRow = 5,
                 .depth = 1.3L,
                 .wantFocal = 4.807692L,
                 .wantFd = 0.4807692L,
                 .wantDepth = 1.300004L,
                 .tolerance = 5e-7L},
        DishCase{.name = "FocalDistanceGivesFd",
                 .editRow = 3,
                 .focal = 4.0L,
                 .wantFocal = 4.0L,
                 .wantFd = 0.4L,
                 .tolerance = 1e-12L},
        DishCase{.name = "DiameterResetsStep",
                 .editRow = 2,
                 .diameter = 12.0L,
                 .step = 100.0L,
                 .wantStep = 300.0L},
        DishCase{.name = "StepHalfGoesDownToEven", .editRow = 6, .step = 12.5L, .wantStep = 12.0L},
        DishCase{.name = "StepHalfGoesUpToEven", .editRow = 6, .step = 13.5L, .wantStep = 14.0L},
        // D / 0.04 = 7.5 mm, below the row's 10 mm: it stays, rounded to even.
        DishCase{.name = "SmallDishStepBelowRowLimit",
                 .editRow = 2,
                 .frequency = 12.0L,
                 .diameter = 0.3L,
                 .wantStep = 8.0L},
        DishCase{.name = "FdOne",
                 .editRow = 4,
                 .fd = 1.0L,
                 .wantFeedAngle = 56.145L,
                 .wantTaper = -0.527L},
        DishCase{.name = "FdLowestLimit",
                 .editRow = 4,
                 .fd = 0.251L,
                 .wantFeedAngle = 179.54L,
                 .wantTaper = -5.986L,
                 .tolerance = 5e-3L},
        // F/D 0.25 through the rounded limits: focus in the rim plane, half angle 90 deg,
        // taper 20 log10(cos^2 45 deg).
        DishCase{.name = "FdQuarterFromFocalDistance",
                 .editRow = 3,
                 .frequency = 12.0L,
                 .diameter = 0.1L,
                 .focal = 0.025L,
                 .wantFd = 0.25L,
                 .wantFeedAngle = 180.0001L,
                 .wantTaper = -6.0206L},
        DishCase{.name = "FdQuarterFromDepth",
                 .editRow = 5,
                 .frequency = 12.0L,
                 .diameter = 0.1L,
                 .depth = 0.025L,
                 .wantFd = 0.25L,
                 .wantFeedAngle = 180.0001L,
                 .wantTaper = -6.0206L},
        // Below 0.25 the focus lies behind the rim plane: the feed sees more than 180 deg
        // (half angle 2 atan(D / 4f)).
        DishCase{.name = "FdBelowQuarter",
                 .editRow = 3,
                 .frequency = 12.0L,
                 .diameter = 0.1004L,
                 .focal = 0.025L,
                 .wantFeedAngle = 180.4575L,
                 .wantTaper = -6.0553L}),
    [](const ::testing::TestParamInfo<DishCase>& info) { return std::string(info.param.name); });

using DishComputeStateTest = HeadlessTest;

TEST_F(DishComputeStateTest, SetsWavelengthLimitAndCurveState) {
  DishScreenActive = false;
  EditRow = 1;
  // Values the calculation would not leave behind, so the checks below prove that it resets the
  // curve state.
  CurveX = 1234;
  CurveStopCount = 4;
  DishCompute();
  // 0.299793 / 1.296 GHz; the next check is four of these wavelengths, the smallest diameter
  // accepted.
  EXPECT_NEAR(static_cast<double>(Wavelength), 0.2313218, 5e-8);
  EXPECT_NEAR(static_cast<double>(MinLimit[2]), 0.925287, 5e-7);
  EXPECT_NEAR(static_cast<double>(DepthMm), 1250.004, 5e-4);
  EXPECT_EQ(CurveDecimals, 0);
  // The L suffix matters: where long double is wider than double, a plain 0.001 is a different
  // number and the exact comparison would fail.
  EXPECT_EQ(CurveX, 0.001L);
  EXPECT_EQ(CurveStopCount, 1);
}

TEST_F(DishComputeStateTest, ShallowDishGetsOneDecimal) {
  DishScreenActive = false;
  EditRow = 2;
  DishValue[2] = 4.0L;  // depth 4 / 16 x 0.5 = 0.5 m
  DishCompute();
  EXPECT_EQ(CurveDecimals, 1);
}

TEST_F(DishComputeStateTest, CopiesFrequencyToHornAndMesh) {
  DishScreenActive = false;
  // The F/D row is current, not the frequency row, so the copy must happen whichever row was
  // edited.
  EditRow = 4;
  DishValue[1] = 10.368L;
  DishCompute();
  EXPECT_EQ(HornValue[6], 10.368L);
  EXPECT_EQ(MeshValue[4], 10.368L);
}

TEST_F(DishComputeStateTest, DepthRowDerivesFdAgainFromStoredDepth) {
  // Saving from the horn screen with its row 5 current: the stored depth, 1.0000031 times
  // the one given, gives an F/D 15.99995/16 of the previous one.
  DishScreenActive = false;
  EditRow = 4;
  DishCompute();
  EditRow = 5;
  // The first call stored the depth as D / (15.99995 x F/D), while this one takes F/D back as D /
  // (16 x depth). The constants differ, so 0.5 returns as about 0.4999984.
  DishCompute();
  EXPECT_NEAR(static_cast<double>(DishValue[4]), 0.5 * 15.99995 / 16, 1e-12);
}

TEST_F(DishComputeStateTest, FaultEndsThroughExitCode) {
  DishScreenActive = false;
  EditRow = 1;
  DishValue[1] = 0;  // wavelength 0.299793 / 0
  try {
    DishCompute();
    // Reached only if the calculation returns normally; the fault is reported by exception, not by
    // a result.
    FAIL() << "no fault";
  } catch (const ProgramEnd& e) {
    EXPECT_EQ(e.exitCode, kExitDivideByZero);
    EXPECT_TRUE(e.hasFaultAddress);
  }
}

TEST_F(DishComputeStateTest, FaultReachesExitScreen) {
  // Row 1 then shows 0.000, which is refused; the stored 0 divides.
  DishValue[1] = 0;
  // The run must end by itself here; the exit code and screen text below mean nothing if the keys
  // merely ran out, so the test stops at once.
  ASSERT_TRUE(RunProgramWith("<Enter><Space>"));
  EXPECT_EQ(end.exitCode, kExitDivideByZero);
  EXPECT_EQ(CellText(27, 6, 26), "The programme has crashed!");
  EXPECT_EQ(CellText(27, 10, 11), "Error = 200");
}

}  // namespace
}  // namespace tarvone::testing
