#include "calc/mesh.h"

#include <cmath>

#include "calc/kept_constants.h"
#include "numeric/extended_math.h"

namespace tarvone {

MeshComputation ComputeMesh(MeshRows v) {
  MeshComputation mesh;
  const Extended lambda = kLightSpeedMmGhz / v.frequencyGhz;
  // Spacing from 0.02 to 0.2 wavelengths, wire from S/25 to S/3; both pulled in silently.
  Limits& spacing = mesh.wireSpacingLimitsMm;
  spacing = {0.02L * lambda, 0.2L * lambda};
  if (v.wireSpacingMm < spacing.min) v.wireSpacingMm = spacing.min;
  if (v.wireSpacingMm > spacing.max) v.wireSpacingMm = spacing.max;
  Limits& wire = mesh.wireDiameterLimitsMm;
  wire = {v.wireSpacingMm / 25.0L, v.wireSpacingMm / 3.0L};
  if (v.wireDiameterMm < wire.min) v.wireDiameterMm = wire.min;
  if (v.wireDiameterMm > wire.max) v.wireDiameterMm = wire.max;
  const Extended s = v.wireSpacingMm;
  const Extended d = v.wireDiameterMm;
  // 2S/d taken as degrees (6 to 50 within the limits), so the cotangent stays finite.
  const Extended a = (2.0L * s / d) / kDegreesPerRadian;
  const Extended loss = kDbPerNeperAmplitude * Log(0.245L * lambda / s) + 1.9L * Cos(a) / Sin(a);
  const Extended t = 1.0L / Exp((loss / 10.0L) * Log(10.0L));
  mesh.leakageDb = loss;
  mesh.gainLossDb = -kDbPerNeperPower * Log(1.0L - t);
  mesh.groundNoiseK = 290.0L * t;
  mesh.rows = v;
  return mesh;
}

}  // namespace tarvone
