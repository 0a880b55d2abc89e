// The side section of a feed the builder makes, to draw it to scale at a dish's focus:
// lines in mm about the point that goes at the focus, the dish down the sheet (+y), the
// feed's back up it. The can's mouth, the helix's middle (its phase centre lies along
// the winding) and the patch's face go at the focus.
#pragma once

#include <vector>

#include "feed_design/can_feed.h"
#include "feed_design/helix_feed.h"
#include "feed_design/patch_feed.h"
#include "template/drawing.h"

namespace tarvone::templates {

struct FeedOutline {
  std::vector<std::vector<Point>> lines;
  Extended widthMm = 0;  // across, for the label's place and the smallest drawable
  Extended backMm = 0;   // from the focus to the feed's back, up the sheet
};

FeedOutline CanOutline(const CanDesign& can);
FeedOutline HelixOutline(const HelixDesign& helix);
FeedOutline PatchOutline(const PatchDesign& patch);

}  // namespace tarvone::templates
