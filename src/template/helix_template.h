// The helix's template at 1:1: the winding guide, a sheet to wrap round the support tube
// with the wire's path as a line of constant pitch (straight on the unrolled tube), its
// turns numbered and the start at the ground plane; and the ground plane's disc, or the
// cup's floor and wall, with the hole where the helix's start goes through to the
// connector.
#pragma once

#include "feed_design/helix_feed.h"
#include "template/sheet_layout.h"

namespace tarvone::templates {

struct HelixTemplateInput {
  Extended frequencyGhz = 0;
  Extended turns = 0;
  Extended pitchDeg = 0;
  Extended circumferenceMm = 0;  // of the helix, the guide's width
  Extended diameterMm = 0;
  Extended spacingMm = 0;
  Extended groundPlaneMm = 0;
  bool cup = false;
  Extended cupWallMm = 0;
  bool inches = false;
};

HelixTemplateInput HelixTemplateInputOf(const HelixDesign& helix);

inline constexpr Extended kHelixGuideOverlapMm = 10;
inline constexpr Extended kHelixGuideAboveMm = 10;

Template HelixTemplate(const HelixTemplateInput& helix);

}  // namespace tarvone::templates
