#include "calc/dish.h"

#include <cmath>

#include "calc/kept_constants.h"
#include "numeric/extended_math.h"

namespace tarvone {

DishComputation ComputeDish(DishRows v, DishRow edited) {
  DishComputation dish;
  dish.wavelengthM = kLightSpeedMGhz / v.frequencyGhz;
  // The smallest dish is four wavelengths across.
  dish.smallestDiameterM = dish.wavelengthM * 4.0L;
  if (dish.smallestDiameterM > v.diameterM) {
    v.diameterM = dish.smallestDiameterM;
    v.stepMm = v.diameterM / 0.04L;
  }
  // The row just edited decides what is kept and what follows from it.
  if (edited == DishRow::Depth) {
    v.fdRatio = v.diameterM / (v.depthM * 16.0L);
    v.focalDistanceM = v.diameterM * v.fdRatio;
  }
  if (edited == DishRow::FocalDistance) v.fdRatio = v.focalDistanceM / v.diameterM;
  if (edited == DishRow::Diameter) v.stepMm = v.diameterM / 0.04L;
  dish.radiusM = v.diameterM / 2.0L;
  v.focalDistanceM = v.fdRatio * v.diameterM;
  v.stepMm = NearbyInt(v.stepMm);  // half to even in the default rounding mode
  dish.depthMm = v.diameterM * v.diameterM / (kDepthDivisor * v.focalDistanceM);
  v.depthM = dish.depthMm / 1000.0L;
  dish.curveDecimals = v.depthM <= 1.001L ? 1 : 0;
  DishResults& r = dish.results;
  r.gainDbi = 8.685889638065037L * Log(v.frequencyGhz * 1000.0L) +
              (8.685889638065037L * Log(v.diameterM) - 42.195L);
  r.beamwidthDeg = dish.wavelengthM * 70.0L / v.diameterM;
  // Full angle the rim subtends at the focus. At F/D 0.25 the focus lies in the rim
  // plane and below it behind the plane, so the half angle reaches and passes 90
  // degrees: take it from both legs instead of their quotient.
  const Extended radius = dish.radiusM;
  const Extended run = v.focalDistanceM - radius * radius / (v.focalDistanceM * 4.0L);
  const Extended halfAngle = run > 0.0L ? Atan(radius / run) : Atan2(radius, run);
  r.feedBeamwidthDeg = kFullAngleDegreesPerRadian * halfAngle;
  const Extended c = Cos(r.feedBeamwidthDeg / 229.1831180523293L);
  const Extended p = Exp(4.0L * Log(c));
  r.rimTaperDb = 4.342944819032518L * Log(p);
  r.meshHoleMm = dish.wavelengthM * 100.0L;
  dish.rows = v;
  return dish;
}

CurveShape CurveOf(const DishComputation& dish) {
  return {dish.rows.focalDistanceM, dish.depthMm, dish.rows.stepMm, dish.rows.diameterM};
}

Limits FocalDistanceLimits(Extended diameterM) {
  // D / 3.98407 is 0.2509996 D.
  return {diameterM / kFocalDivisorAtMinFd, diameterM};
}

Limits DepthLimits(Extended diameterM) {
  // D / 4.016 is D / (16 x 0.251).
  return {diameterM / 16.0L, diameterM / 4.016L};
}

DishRowLimits ShownDishLimits(const DishComputation& dish) {
  const Extended diameter = dish.rows.diameterM;
  return {kFrequencyLimitsGhz,
          ShownLimits({dish.smallestDiameterM, 100.0L}),
          ShownLimits(FocalDistanceLimits(diameter)),
          ShownLimits({0.251L, 1.0L}),
          ShownLimits(DepthLimits(diameter)),
          {10.0L, 2500.0L}};
}

}  // namespace tarvone
