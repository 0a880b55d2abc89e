// An offset dish as a value: from what a builder can measure on the dish itself (the
// rim's width and height and the greatest depth square to the rim plane), the parent
// paraboloid's focal point and where to aim the feed, and the dish's gain and beamwidth
// with the width as its diameter.
#pragma once

#include "design/offset_geometry.h"
#include "design/refusal.h"
#include "numeric/extended.h"

namespace tarvone {

struct OffsetInputs {
  Extended frequencyGhz = 10.368L;
  Extended rimWidthM = 0;   // across the rim, square to the offset plane
  Extended rimHeightM = 0;  // along the rim in the offset plane
  Extended rimDepthM = 0;   // the greatest depth square to the rim plane
};

struct OffsetDesign {
  Extended frequencyGhz = 0;
  Extended wavelengthM = 0;
  Extended rimWidthM = 0;
  Extended rimHeightM = 0;
  Extended rimDepthM = 0;
  OffsetGeometry geometry{};  // in mm and degrees
  Extended gainDbi = 0;       // at 55 % efficiency
  Extended beamwidthDeg = 0;
  // The limits in force: the dish screen's frequency and diameter rows, for the width.
  Limits frequencyLimitsGhz;
  Limits rimWidthLimitsM;
};

// The frequency and the width as the dish screen checks them, then the rim's proportions.
Designed<OffsetDesign> DesignOffset(const OffsetInputs& inputs);

}  // namespace tarvone
