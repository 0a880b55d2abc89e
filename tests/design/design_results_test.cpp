// What a design carries besides its figures: the limits in force, every curve point, and
// nothing of the design before it.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "design/dish_design.h"
#include "design/offset_design.h"

namespace tarvone::testing {
namespace {

DishInputs TenMetreDish(std::function<void(DishInputs&)> change = {}) {
  DishInputs inputs{.frequencyGhz = 1.296L, .diameterM = 10, .shapeValue = 0.5L};
  if (change) change(inputs);
  return inputs;
}

// The limits a design reports are those the screen shows once it is computed, kept as the
// number shown: for the 10 m dish at 1.296 GHz 4 wavelengths are 0.925287 m, shown 0.925;
// focal distances from D / 3.98407 = 2.50999 (2.510) to 10.00 m, depths from D / 16 = 0.625
// to D / 4.016 = 2.49004 (2.490) m.
TEST(DesignLimitsTest, TheDishCarriesTheLimitsAsShown) {
  const DishDesign dish = std::get<DishDesign>(DesignDish(TenMetreDish()));
  EXPECT_EQ(dish.limits.frequencyGhz.min, 0.1L);
  EXPECT_EQ(dish.limits.frequencyGhz.max, 50.0L);
  EXPECT_NEAR(dish.limits.diameterM.min, 0.925L, 1e-15L);
  EXPECT_EQ(dish.limits.diameterM.max, 100.0L);
  EXPECT_NEAR(dish.limits.focalDistanceM.min, 2.510L, 1e-15L);
  EXPECT_NEAR(dish.limits.focalDistanceM.max, 10.0L, 1e-15L);
  EXPECT_NEAR(dish.limits.depthM.min, 0.625L, 1e-15L);
  EXPECT_NEAR(dish.limits.depthM.max, 2.490L, 1e-15L);
  EXPECT_EQ(dish.horn.fdRatioLimits.min, 0.52L);
  EXPECT_EQ(dish.horn.fdRatioLimits.max, 0.77L);
}

// An offset dish's width is checked as the dish screen checks a diameter: at 1.296 GHz
// no less than 4 wavelengths, 0.925287 m, kept as shown, 0.925; and no more than 10 m.
TEST(DesignLimitsTest, TheOffsetDishCarriesTheWidthsLimits) {
  const OffsetDesign offset = std::get<OffsetDesign>(DesignOffset({1.296L, 1.0L, 1.1L, 0.1L}));
  EXPECT_NEAR(offset.rimWidthLimitsM.min, 0.925L, 1e-15L);
  EXPECT_EQ(offset.rimWidthLimitsM.max, 10.0L);
  EXPECT_EQ(offset.frequencyLimitsGhz.min, 0.1L);
}

// Each design starts from the program's start values: what one design entered on the
// tables does not leak into the next.
TEST(DesignIndependenceTest, ADesignDoesNotInheritThePreviousOne) {
  const DishDesign first = std::get<DishDesign>(DesignDish(TenMetreDish()));
  DishInputs other{.frequencyGhz = 10.368L,
                   .diameterM = 1.2L,
                   .shape = DishShape::Depth,
                   .shapeValue = 0.1L,
                   .stepMm = 20,
                   .hubDiameterM = 0.2L,
                   .ribs = 8,
                   .hornFdRatio = 0.6L};
  ASSERT_TRUE(std::holds_alternative<DishDesign>(DesignDish(other)));
  const DishDesign again = std::get<DishDesign>(DesignDish(TenMetreDish()));
  EXPECT_EQ(again.horn.scaled, true);
  EXPECT_EQ(again.stepMm, first.stepMm);
  EXPECT_EQ(again.gainDbi, first.gainDbi);
  EXPECT_EQ(again.horn.diameterBMm, first.horn.diameterBMm);
  EXPECT_EQ(again.resultsFileLines, first.resultsFileLines);
  EXPECT_FALSE(again.hub);
}

// Every point of the curve to the rim, of which a results file holds 51: a 100 mm step on
// a 10 m dish gives 51 points from the vertex to the rim, 10 mm gives 501.
TEST(DesignCurveTest, EveryPointToTheRim) {
  for (const auto& [step, points] : {std::pair{100.0L, 51u}, std::pair{10.0L, 501u}}) {
    DishInputs inputs = TenMetreDish();
    inputs.stepMm = step;
    const DishDesign dish = std::get<DishDesign>(DesignDish(inputs));
    ASSERT_EQ(dish.curve.size(), points);
    EXPECT_EQ(dish.fileCurveRows, 51u);
    EXPECT_EQ(dish.curve.back().vx, 5000.0L);
  }
}

}  // namespace
}  // namespace tarvone::testing
