// An offset dish is a plane cut of a paraboloid. From what a builder can measure on the
// dish itself (the rim's width W and height H, H >= W, and the greatest depth d square to
// the rim plane) follow the parent paraboloid's focal distance and where the rim lies.
#pragma once

#include "numeric/extended.h"

namespace tarvone {

struct OffsetGeometry {
  Extended focalMm = 0;           // f = W^3 / (16 d H)
  Extended offsetAngleDeg = 0;    // arccos(W / H): the rim plane's tilt
  Extended rimCentreMm = 0;       // x0 = 2 f tan(offset angle) from the axis
  Extended nearEdgeMm = 0;        // x1 = x0 - W/2
  Extended farEdgeMm = 0;         // x2 = x0 + W/2
  Extended parentDiameterMm = 0;  // 2 x2
  Extended focusToNearMm = 0;     // f + x1^2 / 4f, the tape measure from the focus
  Extended focusToFarMm = 0;
  // Where the greatest depth is, from the rim's centre along its longer diameter towards
  // the near edge: d tan(offset angle). The paraboloid's slope there, x / 2f, is the rim
  // plane's, so the deepest point lies at x0, straight down the axis from the rim's centre,
  // and the foot of its depth d square to the tilted plane falls short of the centre.
  Extended deepestFromCentreMm = 0;
  Extended nearAngleDeg = 0;  // 2 arctan(x / 2f), from the axis at the focus
  Extended farAngleDeg = 0;
  Extended subtendedDeg = 0;  // what the feed must fill in the offset plane
  Extended aimDeg = 0;        // where to point the feed, from the axis
  Extended equivalentFd = 0;  // 1 / (4 tan(subtended / 4)), for choosing a feed
};

// All lengths in mm.
OffsetGeometry ComputeOffsetGeometry(Extended widthMm, Extended heightMm, Extended depthMm);

}  // namespace tarvone
