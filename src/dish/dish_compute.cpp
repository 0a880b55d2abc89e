#include "dish/dish_compute.h"

#include <cmath>

#include "dish/curve_table.h"
#include "entry/accept_value.h"
#include "entry/kept_constants.h"
#include "entry/parameter_tables.h"
#include "host/host.h"
#include "numeric/extended_math.h"

namespace tarvone {

DishState Dish;

void ResetDishState() {
  Dish = DishState{};
}

namespace {

// Runs with the floating-point traps on: plain arithmetic over the global tables only,
// nothing here may need destroying.
void DishComputeSteps() {
  auto& v = DishValue;
  HornValue[kHornFrequency] = v[kFrequency];
  MeshValue[kMeshFrequency] = v[kFrequency];
  ResetCurveTable();
  Wavelength = kLightSpeedMGhz / v[kFrequency];
  // The smallest dish is four wavelengths across.
  MinLimit[kDiameter] = Wavelength * 4.0L;
  if (MinLimit[kDiameter] > v[kDiameter]) {
    v[kDiameter] = MinLimit[kDiameter];
    v[kStep] = v[kDiameter] / 0.04L;
  }
  // The row just edited decides what is kept and what follows from it.
  if (EditRow == kDepth) {
    v[kFdRatio] = v[kDiameter] / (v[kDepth] * 16.0L);
    v[kFocalDistance] = v[kDiameter] * v[kFdRatio];
  }
  if (EditRow == kFocalDistance) v[kFdRatio] = v[kFocalDistance] / v[kDiameter];
  if (EditRow == kDiameter) v[kStep] = v[kDiameter] / 0.04L;
  DishRadius = v[kDiameter] / 2.0L;
  v[kFocalDistance] = v[kFdRatio] * v[kDiameter];
  v[kStep] = NearbyInt(v[kStep]);  // half to even in the default rounding mode
  DepthMm = v[kDiameter] * v[kDiameter] / (kDepthDivisor * v[kFocalDistance]);
  v[kDepth] = DepthMm / 1000.0L;
  CurveDecimals = v[kDepth] <= 1.001L ? 1 : 0;
  v[kGain] = 8.685889638065037L * Log(v[kFrequency] * 1000.0L) +
             (8.685889638065037L * Log(v[kDiameter]) - 42.195L);
  v[kBeamwidth] = Wavelength * 70.0L / v[kDiameter];
  // Full angle the rim subtends at the focus. At F/D 0.25 the focus lies in the rim
  // plane and below it behind the plane, so the half angle reaches and passes 90
  // degrees: take it from both legs instead of their quotient.
  const Extended run = v[kFocalDistance] - DishRadius * DishRadius / (v[kFocalDistance] * 4.0L);
  const Extended halfAngle = run > 0.0L ? Atan(DishRadius / run) : Atan2(DishRadius, run);
  v[kFeedBeamwidth] = kFullAngleDegreesPerRadian * halfAngle;
  const Extended c = Cos(v[kFeedBeamwidth] / 229.1831180523293L);
  const Extended p = Exp(4.0L * Log(c));
  v[kRimTaper] = 4.342944819032518L * Log(p);
  v[kMeshHole] = Wavelength * 100.0L;
}

}  // namespace

void DishCompute() {
  // Rows 1..6 against their own limit slots.
  if (DishScreenActive) AcceptEditedValue(DishValue, 1, 6, 0);
  DishComputeValues();
}

void DishComputeValues() {
  RunWithFpTraps(DishComputeSteps);
}

void ComputeDiameterLimits() {
  // D / 3.98407 is 0.2509996 D; D / 4.016 is D / (16 x 0.251).
  const Extended diameter = DishValue[kDiameter];
  MinLimit[kFocalDistance] = diameter / kFocalDivisorAtMinFd;
  MaxLimit[kFocalDistance] = diameter;
  MinLimit[kDepth] = diameter / 16.0L;
  MaxLimit[kDepth] = diameter / 4.016L;
}

}  // namespace tarvone
