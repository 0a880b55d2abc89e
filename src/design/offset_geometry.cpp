#include "design/offset_geometry.h"

#include <cmath>
#include <numbers>

namespace tarvone {

namespace {

constexpr long double kDegreesPerRadian = 180.0L / std::numbers::pi_v<long double>;

}  // namespace

OffsetGeometry ComputeOffsetGeometry(long double widthMm, long double heightMm,
                                     long double depthMm) {
  OffsetGeometry g;
  const long double w = widthMm;
  const long double f = w * w * w / (16.0L * depthMm * heightMm);
  g.focalMm = f;
  const long double tilt = std::acos(w / heightMm);
  g.offsetAngleDeg = tilt * kDegreesPerRadian;
  // The rim plane z = m x + c meets z = (x^2 + y^2) / 4f in a circle about x = 2 f m.
  g.rimCentreMm = 2.0L * f * std::tan(tilt);
  g.nearEdgeMm = g.rimCentreMm - w / 2.0L;
  g.farEdgeMm = g.rimCentreMm + w / 2.0L;
  g.parentDiameterMm = 2.0L * g.farEdgeMm;
  // A point of the parabola lies f + x^2 / 4f from the focus.
  g.focusToNearMm = f + g.nearEdgeMm * g.nearEdgeMm / (4.0L * f);
  g.focusToFarMm = f + g.farEdgeMm * g.farEdgeMm / (4.0L * f);
  const long double nearAngle = 2.0L * std::atan(g.nearEdgeMm / (2.0L * f));
  const long double farAngle = 2.0L * std::atan(g.farEdgeMm / (2.0L * f));
  g.nearAngleDeg = nearAngle * kDegreesPerRadian;
  g.farAngleDeg = farAngle * kDegreesPerRadian;
  g.subtendedDeg = (farAngle - nearAngle) * kDegreesPerRadian;
  g.aimDeg = (farAngle + nearAngle) / 2.0L * kDegreesPerRadian;
  g.equivalentFd = 1.0L / (4.0L * std::tan((farAngle - nearAngle) / 4.0L));
  return g;
}

}  // namespace tarvone
