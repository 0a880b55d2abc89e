// An offset dish is a plane cut of a paraboloid. From what a builder can measure on the
// dish itself (the rim's width W and height H, H >= W, and the greatest depth d square to
// the rim plane) follow the parent paraboloid's focal distance and where the rim lies.
#pragma once

namespace tarvone {

struct OffsetGeometry {
  long double focalMm = 0;           // f = W^3 / (16 d H)
  long double offsetAngleDeg = 0;    // arccos(W / H): the rim plane's tilt
  long double rimCentreMm = 0;       // x0 = 2 f tan(offset angle) from the axis
  long double nearEdgeMm = 0;        // x1 = x0 - W/2
  long double farEdgeMm = 0;         // x2 = x0 + W/2
  long double parentDiameterMm = 0;  // 2 x2
  long double focusToNearMm = 0;     // f + x1^2 / 4f, the tape measure from the focus
  long double focusToFarMm = 0;
  long double nearAngleDeg = 0;  // 2 arctan(x / 2f), from the axis at the focus
  long double farAngleDeg = 0;
  long double subtendedDeg = 0;  // what the feed must fill in the offset plane
  long double aimDeg = 0;        // where to point the feed, from the axis
  long double equivalentFd = 0;  // 1 / (4 tan(subtended / 4)), for choosing a feed
};

// All lengths in mm.
OffsetGeometry ComputeOffsetGeometry(long double widthMm, long double heightMm,
                                     long double depthMm);

}  // namespace tarvone
