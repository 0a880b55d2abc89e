// A side section of the dish across its whole diameter, to look at: the parabola, its
// axis, the focus and the focal distance, the depth, the diameter, the feed at the focus
// facing the dish (the horn's outline, its aperture at the focus), the lines from the
// focus to the rim with the half angle they make with the axis, and the hub when given.
#pragma once

#include <optional>
#include <string>

#include "design/dish_design.h"
#include "template/feed_outline.h"
#include "template/view_sheet.h"

namespace tarvone::templates {

// The horn's inside diameters and lengths (mm) and its taper's wall against the axis.
struct HornOutline {
  Extended diameterAMm = 0;
  Extended lengthAMm = 0;
  Extended diameterBMm = 0;
  Extended lengthBMm = 0;
  Extended angleDeg = 0;
};

struct DishViewInput {
  Extended frequencyGhz = 0;
  Extended diameterMm = 0;
  Extended focalMm = 0;
  Extended hubDiameterMm = 0;        // 0: no hub
  std::optional<HornOutline> horn;   // none: the feed is a mark at the focus
  std::optional<FeedOutline> other;  // instead of the horn: a can, a helix or a patch
  std::string feed = "W2IMU horn";   // what the feed is called on the drawing
  bool inches = false;               // lengths in inches too
};

// The view's inputs from a designed dish, with its W2IMU horn.
DishViewInput DishViewInputOf(const DishDesign& dish);

View DishView(const DishViewInput& dish);

}  // namespace tarvone::templates
