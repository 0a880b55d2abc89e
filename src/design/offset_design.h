// An offset dish as a value: from what a builder can measure on the dish itself (the
// rim's width and height and the greatest depth square to the rim plane), the parent
// paraboloid's focal point and where to aim the feed, and the dish's gain and beamwidth
// with the width as its diameter.
#pragma once

#include "design/offset_geometry.h"
#include "design/refusal.h"

namespace tarvone {

struct OffsetInputs {
  long double frequencyGhz = 10.368L;
  long double rimWidthM = 0;   // across the rim, square to the offset plane
  long double rimHeightM = 0;  // along the rim in the offset plane
  long double rimDepthM = 0;   // the greatest depth square to the rim plane
};

struct OffsetDesign {
  long double frequencyGhz = 0;
  long double wavelengthM = 0;
  long double rimWidthM = 0;
  long double rimHeightM = 0;
  long double rimDepthM = 0;
  OffsetGeometry geometry{};  // in mm and degrees
  long double gainDbi = 0;    // at 55 % efficiency
  long double beamwidthDeg = 0;
  // The limits in force: the dish screen's frequency and diameter rows, for the width.
  Limits frequencyLimitsGhz;
  Limits rimWidthLimitsM;
};

// The frequency and the width as the dish screen checks them, then the rim's proportions.
Designed<OffsetDesign> DesignOffset(const OffsetInputs& inputs);

}  // namespace tarvone
