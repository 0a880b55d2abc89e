// The calculations as values, without tables or screen: what follows from the row just
// edited, the limits as shown, the horn's two methods and the mesh's limits.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/dish.h"
#include "calc/horn.h"
#include "calc/mesh.h"
#include "calc/shown_limit.h"

namespace tarvone {
namespace {

DishRows Rows(long double ghz, long double diameterM, long double fd) {
  DishRows rows;
  rows.frequencyGhz = ghz;
  rows.diameterM = diameterM;
  rows.fdRatio = fd;
  return rows;
}

// A 1.2 m dish at F/D 0.45 for 10.368 GHz: f = 0.54 m, d = D^2 / 16f = 0.1667 m,
// 70 lambda / D = 1.687 degrees, 20 log10(f MHz) + 20 log10(D) - 42.195 = 39.70 dBi.
TEST(DishCalculationTest, AWorkedDish) {
  const DishComputation dish = ComputeDish(Rows(10.368L, 1.2L, 0.45L), DishRow::FdRatio);
  EXPECT_NEAR(dish.wavelengthM, 0.028915L, 1e-6L);
  EXPECT_NEAR(dish.rows.focalDistanceM, 0.54L, 1e-12L);
  EXPECT_NEAR(dish.rows.depthM, 1.44L / (16 * 0.54L), 1e-5L);
  EXPECT_NEAR(dish.results.beamwidthDeg, 1.687L, 1e-3L);
  EXPECT_NEAR(dish.results.gainDbi, 39.70L, 5e-3L);
  EXPECT_EQ(dish.curveDecimals, 1);  // under a metre deep: heights to 0.1 mm
}

// The row just edited decides what is kept: a depth sets the F/D, a focal distance too, a
// diameter the step; a diameter under four wavelengths becomes four wavelengths.
TEST(DishCalculationTest, WhatFollowsFromTheEditedRow) {
  DishRows deep = Rows(1.296L, 1.0L, 0.5L);
  deep.depthM = 0.0625L;  // D / 16, the depth of F/D 1.0
  EXPECT_NEAR(ComputeDish(deep, DishRow::Depth).rows.fdRatio, 1.0L, 1e-15L);
  DishRows focal = Rows(1.296L, 2.0L, 0.5L);
  focal.focalDistanceM = 0.8L;
  EXPECT_NEAR(ComputeDish(focal, DishRow::FocalDistance).rows.fdRatio, 0.4L, 1e-15L);
  EXPECT_EQ(ComputeDish(Rows(1.296L, 3.0L, 0.5L), DishRow::Diameter).rows.stepMm, 75);
  EXPECT_EQ(ComputeDish(Rows(1.296L, 3.0L, 0.5L), DishRow::FdRatio).rows.stepMm, 250);
  // 4 x 0.299793 / 1.296 = 0.9253 m; the step follows, 23.13 rounded.
  const DishComputation small = ComputeDish(Rows(1.296L, 0.3L, 0.5L), DishRow::FdRatio);
  EXPECT_NEAR(small.rows.diameterM, 0.92529L, 1e-5L);
  EXPECT_EQ(small.rows.stepMm, 23);
}

// Each limit is the number its shown text reads: D / 3.98407 of a 10 m dish is 2.50999,
// shown and kept as 2.510.
TEST(DishCalculationTest, LimitsAsShown) {
  const DishRowLimits limits =
      ShownDishLimits(ComputeDish(Rows(1.296L, 10.0L, 0.5L), DishRow::FdRatio));
  EXPECT_EQ(limits.frequencyGhz.min, 0.1L);
  EXPECT_EQ(limits.frequencyGhz.max, 50.0L);
  EXPECT_EQ(limits.diameterM.min, 0.925L);
  EXPECT_EQ(limits.diameterM.max, 100.0L);
  EXPECT_EQ(limits.focalDistanceM.min, 2.51L);
  EXPECT_EQ(limits.focalDistanceM.max, 10.0L);
  EXPECT_EQ(limits.depthM.min, 0.625L);
  EXPECT_EQ(limits.depthM.max, 2.49L);
  EXPECT_EQ(limits.stepMm.min, 10.0L);
  EXPECT_EQ(ShownLimitText(2.50999L), " 2.510");
}

// Scaled, the published dimensions; by formula for F/D 0.55 diameter B is 2.35 x 0.55
// wavelengths and the wall 44.6 / 1.2925 = 34.5 degrees off the axis.
TEST(HornCalculationTest, ScaledAndByFormula) {
  const HornComputation scaled = ComputeHorn(10.368L, true, 0.6L);
  EXPECT_EQ(scaled.dimension, kScaledHornDimensions);
  const HornComputation formula = ComputeHorn(10.368L, false, 0.55L);
  EXPECT_NEAR(formula.dimension[kDiameterB], 1.2925L, 1e-15L);
  EXPECT_NEAR(formula.dimension[kHornAngle], 34.507L, 1e-3L);
  EXPECT_EQ(formula.dimension[kDiameterA], kScaledHornDimensions[kDiameterA]);
  EXPECT_EQ(HornFrequencyText(1.296L), "1.296 GHz ");
  EXPECT_EQ(HornFrequencyText(10.368L), "10.368 GHz");
  EXPECT_EQ(HornFrequencyText(1.0625L), "1.063 GHz ");  // as the value field rounds it
}

// At 10.368 GHz (28.92 mm) the spacing is held to 0.578 to 5.78 mm, then the wire to
// S/25 to S/3 of that spacing.
TEST(MeshCalculationTest, SpacingAndWireHeldWithinTheirLimits) {
  const MeshComputation mesh = ComputeMesh({10.368L, 1.54L, 23.1L});
  EXPECT_NEAR(mesh.wireSpacingLimitsMm.min, 0.5783L, 1e-4L);
  EXPECT_NEAR(mesh.wireSpacingLimitsMm.max, 5.7830L, 1e-4L);
  EXPECT_EQ(mesh.rows.wireSpacingMm, mesh.wireSpacingLimitsMm.max);
  EXPECT_EQ(mesh.wireDiameterLimitsMm.max, mesh.rows.wireSpacingMm / 3);
  EXPECT_EQ(mesh.rows.wireDiameterMm, 1.54L);
  const MeshComputation thick = ComputeMesh({10.368L, 4.0L, 3.0L});
  EXPECT_EQ(thick.rows.wireDiameterMm, 1.0L);
  // A finer mesh lets less through: more dB lost on the way.
  EXPECT_GT(ComputeMesh({10.368L, 0.5L, 2.0L}).leakageDb,
            ComputeMesh({10.368L, 0.5L, 5.0L}).leakageDb);
}

}  // namespace
}  // namespace tarvone
