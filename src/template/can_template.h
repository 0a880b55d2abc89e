// The coffee can's template at 1:1: a strip to wrap round the can, its lower edge on the
// back wall, with the probe hole's centre (and the connector's holes) at the probe's
// distance from the wall and the cut line at the can's least length; and the back-wall
// disc for a can that has none.
#pragma once

#include <optional>
#include <string>

#include "feed_design/can_feed.h"
#include "template/sheet_layout.h"

namespace tarvone::templates {

// The holes a connector's flange jack needs where the probe goes in: its body's hole and
// the four screw holes on a square, in mm. Typical of the 4-hole flange jacks; a builder
// measures the one in hand, or gives the body's hole alone.
struct ConnectorHoles {
  std::string name;        // "N", "SMA", or "" for a hole given in mm
  Extended bodyMm = 0;     // the centre hole
  Extended screwMm = 0;    // 0: no screw holes
  Extended spacingMm = 0;  // the screw holes' square, centre to centre
};
// n and sma, in either case; none for any other name.
std::optional<ConnectorHoles> ConnectorNamed(const std::string& name);
// "n, sma", for a message.
std::string ConnectorNames();

struct CanTemplateInput {
  Extended frequencyGhz = 0;
  Extended diameterMm = 0;  // inside
  Extended guideWavelengthMm = 0;
  Extended probeFromBackMm = 0;
  Extended probeLengthMm = 0;
  Extended lengthMm = 0;  // the least length, where the cut line goes
  ConnectorHoles connector;
  bool backWall = false;  // the can has none: its disc too
  bool inches = false;
};

CanTemplateInput CanTemplateInputOf(const CanDesign& can, const ConnectorHoles& connector,
                                    bool backWall);

// The strip's glue overlap beyond the circumference, and its margin above the cut line.
inline constexpr Extended kCanStripOverlapMm = 10;
inline constexpr Extended kCanStripAboveCutMm = 10;

Template CanTemplate(const CanTemplateInput& can);

}  // namespace tarvone::templates
