#include "design/offset_geometry.h"

#include <cmath>

#include "numeric/extended_math.h"

namespace tarvone {

namespace {

constexpr Extended kDegreesPerRadian = 180.0L / kPiExtended;

}  // namespace

OffsetGeometry ComputeOffsetGeometry(Extended widthMm, Extended heightMm, Extended depthMm) {
  OffsetGeometry g;
  const Extended w = widthMm;
  const Extended f = w * w * w / (16.0L * depthMm * heightMm);
  g.focalMm = f;
  const Extended tilt = Acos(w / heightMm);
  g.offsetAngleDeg = tilt * kDegreesPerRadian;
  // The rim plane z = m x + c meets z = (x^2 + y^2) / 4f in a circle about x = 2 f m.
  g.rimCentreMm = 2.0L * f * Tan(tilt);
  g.nearEdgeMm = g.rimCentreMm - w / 2.0L;
  g.farEdgeMm = g.rimCentreMm + w / 2.0L;
  g.parentDiameterMm = 2.0L * g.farEdgeMm;
  // A point of the parabola lies f + x^2 / 4f from the focus.
  g.focusToNearMm = f + g.nearEdgeMm * g.nearEdgeMm / (4.0L * f);
  g.focusToFarMm = f + g.farEdgeMm * g.farEdgeMm / (4.0L * f);
  g.deepestFromCentreMm = depthMm * Tan(tilt);
  const Extended nearAngle = 2.0L * Atan(g.nearEdgeMm / (2.0L * f));
  const Extended farAngle = 2.0L * Atan(g.farEdgeMm / (2.0L * f));
  g.nearAngleDeg = nearAngle * kDegreesPerRadian;
  g.farAngleDeg = farAngle * kDegreesPerRadian;
  g.subtendedDeg = (farAngle - nearAngle) * kDegreesPerRadian;
  g.aimDeg = (farAngle + nearAngle) / 2.0L * kDegreesPerRadian;
  g.equivalentFd = 1.0L / (4.0L * Tan((farAngle - nearAngle) / 4.0L));
  return g;
}

}  // namespace tarvone
