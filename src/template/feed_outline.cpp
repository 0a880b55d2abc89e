#include "template/feed_outline.h"

#include <algorithm>

#include "numeric/extended_math.h"

namespace tarvone::templates {

FeedOutline CanOutline(const CanDesign& can) {
  const Extended r = can.diameterMm / 2, back = can.leastLengthMm;
  FeedOutline outline;
  outline.lines.push_back({{-r, 0}, {-r, -back}, {r, -back}, {r, 0}});
  // The probe, from the wall into the can at its distance from the back.
  const Extended probe = -back + can.probeFromBackMm;
  outline.lines.push_back({{-r, probe}, {-r + can.probeLengthMm, probe}});
  outline.widthMm = can.diameterMm;
  outline.backMm = back;
  return outline;
}

FeedOutline HelixOutline(const HelixDesign& h) {
  const Extended r = h.diameterMm / 2, length = h.axialLengthMm, ground = h.groundPlaneMm / 2;
  const Extended back = length / 2;  // the ground plane, behind the middle
  FeedOutline outline;
  outline.lines.push_back({{-ground, -back}, {ground, -back}});
  if (h.cup) {
    outline.lines.push_back({{-ground, -back + h.cupWallMm}, {-ground, -back}});
    outline.lines.push_back({{ground, -back + h.cupWallMm}, {ground, -back}});
  }
  // The winding seen from the side: across and back once a turn, a half turn a slope.
  std::vector<Point> wire;
  const int halves = std::max(1, static_cast<int>(Floor(h.turns * 2 + 0.5L)));
  for (int i = 0; i <= halves; ++i) {
    const Extended y = -back + length * i / halves;
    wire.push_back({i % 2 == 0 ? -r : r, y});
  }
  outline.lines.push_back(wire);
  outline.widthMm = std::max(h.diameterMm, h.groundPlaneMm);
  outline.backMm = back;
  return outline;
}

FeedOutline PatchOutline(const PatchDesign& p) {
  // Across the E-plane: the ground plane's L + 6 h, the substrate h, the patch's L on it.
  const Extended g = p.groundLengthMm / 2, l = p.lengthMm / 2, h = p.heightMm;
  FeedOutline outline;
  outline.lines.push_back({{-g, -h}, {g, -h}});
  outline.lines.push_back({{-l, 0}, {l, 0}});
  outline.lines.push_back({{-l, 0}, {-l, -h}});  // the substrate's edge under the patch
  outline.lines.push_back({{l, 0}, {l, -h}});
  outline.widthMm = p.groundLengthMm;
  outline.backMm = h;
  return outline;
}

}  // namespace tarvone::templates
