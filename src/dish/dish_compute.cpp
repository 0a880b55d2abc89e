#include "dish/dish_compute.h"

#include "calc/dish.h"
#include "dish/curve_table.h"
#include "entry/accept_value.h"
#include "entry/parameter_tables.h"
#include "host/host.h"

namespace tarvone {

DishState Dish;

void ResetDishState() {
  Dish = DishState{};
}

namespace {

DishRows RowsOfTable() {
  const auto& v = DishValue;
  return {v[kFrequency], v[kDiameter], v[kFocalDistance], v[kFdRatio], v[kDepth], v[kStep]};
}

// Runs with the floating-point traps on: plain arithmetic into the global tables only,
// nothing here may need destroying.
void DishComputeSteps() {
  auto& v = DishValue;
  HornValue[kHornFrequency] = v[kFrequency];
  MeshValue[kMeshFrequency] = v[kFrequency];
  ResetCurveTable();
  // EditRow is the row just edited, on whichever screen is open.
  const DishComputation dish = ComputeDish(RowsOfTable(), static_cast<DishRow>(EditRow));
  Wavelength = dish.wavelengthM;
  MinLimit[kDiameter] = dish.smallestDiameterM;
  v[kDiameter] = dish.rows.diameterM;
  v[kFocalDistance] = dish.rows.focalDistanceM;
  v[kFdRatio] = dish.rows.fdRatio;
  v[kDepth] = dish.rows.depthM;
  v[kStep] = dish.rows.stepMm;
  DishRadius = dish.radiusM;
  DepthMm = dish.depthMm;
  CurveDecimals = static_cast<std::uint8_t>(dish.curveDecimals);
  v[kBeamwidth] = dish.results.beamwidthDeg;
  v[kGain] = dish.results.gainDbi;
  v[kFeedBeamwidth] = dish.results.feedBeamwidthDeg;
  v[kRimTaper] = dish.results.rimTaperDb;
  v[kMeshHole] = dish.results.meshHoleMm;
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
  const Limits focal = FocalDistanceLimits(DishValue[kDiameter]);
  const Limits depth = DepthLimits(DishValue[kDiameter]);
  MinLimit[kFocalDistance] = focal.min;
  MaxLimit[kFocalDistance] = focal.max;
  MinLimit[kDepth] = depth.min;
  MaxLimit[kDepth] = depth.max;
}

}  // namespace tarvone
