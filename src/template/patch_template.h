// The patch's template at 1:1: the patch (W across the radiating edges, L between them)
// with its 50 ohm feed point, and the ground plane with the patch's place and the feed's
// hole.
#pragma once

#include <optional>

#include "feed_design/patch_feed.h"
#include "template/sheet_layout.h"

namespace tarvone::templates {

struct PatchTemplateInput {
  Extended frequencyGhz = 0;
  std::string substrate;  // "air, 9.25 mm", as the title gives it
  Extended widthMm = 0;
  Extended lengthMm = 0;
  std::optional<Extended> feedFromEdgeMm;  // none: no 50 ohm point inside
  Extended groundWidthMm = 0;
  Extended groundLengthMm = 0;
  bool inches = false;
};

PatchTemplateInput PatchTemplateInputOf(const PatchDesign& patch);

Template PatchTemplate(const PatchTemplateInput& patch);

}  // namespace tarvone::templates
