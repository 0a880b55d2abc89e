// A side section of an offset dish in the plane of the offset, to look at: the parent
// parabola with its vertex, axis and focus, the part of it the dish is (from the near
// edge to the far edge of the rim), the rim's height H, width W and depth d as measured,
// the lines from the focus to both edges with the angle the feed must fill, where to aim
// the feed, and the direction of the beam, along the axis.
#pragma once

#include "design/offset_design.h"
#include "template/view_sheet.h"

namespace tarvone::templates {

struct OffsetViewInput {
  Extended frequencyGhz = 0;
  Extended widthMm = 0;
  Extended heightMm = 0;
  Extended depthMm = 0;
  bool inches = false;  // lengths in inches too
};

OffsetViewInput OffsetViewInputOf(const OffsetDesign& offset);

// From the rim's measures by the offset dish's own geometry.
View OffsetView(const OffsetViewInput& offset);

}  // namespace tarvone::templates
