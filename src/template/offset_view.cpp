#include "template/offset_view.h"

#include <algorithm>
#include <cmath>

#include "design/offset_geometry.h"
#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"

namespace tarvone::templates {

namespace {

constexpr Extended kDegree = kPiExtended / 180;
// The sheet room for the drawing: as wide as a dish view, a little taller.
constexpr Extended kMostWide = 90;
constexpr Extended kMostHigh = 100;

const Stroke kSurface{0.7L};
const Stroke kThin{0.25L};
const Stroke kRay{0.25L, Ink::Grey};
const Stroke kConstruction{0.25L, Ink::Grey, true};
const Stroke kAim{0.45L};

}  // namespace

OffsetViewInput OffsetViewInputOf(const OffsetDesign& offset) {
  return {offset.frequencyGhz, offset.rimWidthM * 1000, offset.rimHeightM * 1000,
          offset.rimDepthM * 1000};
}

View OffsetView(const OffsetViewInput& offset) {
  View view;
  const bool in = offset.inches;
  const OffsetGeometry g = ComputeOffsetGeometry(offset.widthMm, offset.heightMm, offset.depthMm);
  const Extended f = g.focalMm;
  const Extended x0 = g.rimCentreMm;
  const Extended x1 = g.nearEdgeMm, x2 = g.farEdgeMm;
  const auto z = [&](Extended x) { return x * x / (4 * f); };
  // The parent from a little beyond its vertex to the far edge.
  const Extended from = std::min<Extended>(-0.15L * offset.widthMm, x1);
  const Extended s = std::min(kMostWide / (x2 - from), kMostHigh / std::max(f, z(x2)));
  view.scale = s;
  const auto at = [&](Extended x, Extended h) { return Point{x * s, -h * s}; };
  const Point vertex = at(0, 0), focus = at(0, f);
  const Point near = at(x1, z(x1)), far = at(x2, z(x2));
  Drawing d;

  std::vector<Point> parent, dish;
  for (int i = 0; i <= 200; ++i) {
    const Extended x = from + (x2 - from) * i / 200;
    parent.push_back(at(x, z(x)));
    const Extended y = x1 + (x2 - x1) * i / 200;
    dish.push_back(at(y, z(y)));
  }
  d.Polyline(parent, kConstruction, "parent-parabola");
  d.Polyline(dish, kSurface, "offset-dish");
  const Extended top = std::min(focus.y, far.y) - 10;
  d.Line({0, 2}, {0, top}, kConstruction);  // the axis
  d.Line(near, far, kThin);                 // the rim, edge on: its height H
  d.Line(focus, near, kRay);
  d.Line(focus, far, kRay);
  Dot(d, vertex, 1, "vertex");
  Dot(d, focus, 1.2L, "focus");

  // The depth: square to the rim from the point whose tangent is parallel to it.
  const Point deepest = at(x0, z(x0));
  const Point chord{far.x - near.x, far.y - near.y};
  const Extended t = ((deepest.x - near.x) * chord.x + (deepest.y - near.y) * chord.y) /
                     (chord.x * chord.x + chord.y * chord.y);
  const Point foot{near.x + chord.x * t, near.y + chord.y * t};
  DimensionLine(d, deepest, foot, kThin);

  // The angle the feed fills, and its aim: the middle of that angle (sheet angles from +x
  // towards the bottom of the sheet; down the axis is 90).
  const Extended nearDeg = 90 - g.nearAngleDeg;
  const Extended farDeg = 90 - g.farAngleDeg;
  const Extended aimDeg = 90 - g.aimDeg;
  const Extended toNear = Distance(focus, near);
  const Extended arcR = std::min<Extended>(14.0L, 0.4L * toNear);
  Arc(d, focus, arcR, farDeg, nearDeg, kThin);
  Arrow(d, focus, OnCircle(focus, 0.5L * toNear, aimDeg), kAim);
  Arc(d, focus, arcR * 0.6L, aimDeg, 90, kThin);
  // The beam leaves the rim's middle along the axis.
  const Point middle{(near.x + far.x) / 2, (near.y + far.y) / 2};
  Arrow(d, middle, {middle.x, top + 4}, kAim);

  // The width W below, as the rim's shadow across the axis.
  const Extended below = 9;
  d.Line(near, {near.x, below + 2}, kThin);
  d.Line(far, {far.x, below + 2}, kThin);
  DimensionLine(d, {near.x, below}, {far.x, below}, kThin);
  // The focal distance left of the parent.
  const Extended dimLeft = from * s - 8;
  d.Line({dimLeft - 2, 0}, {-1.5L, 0}, kThin);
  d.Line({dimLeft - 2, focus.y}, {-1.5L, focus.y}, kThin);
  DimensionLine(d, {dimLeft, 0}, {dimLeft, focus.y}, kThin);

  PlaceLabel(d, {dimLeft, focus.y / 2}, LabelLength("f", f, in));
  PlaceLabel(d, {(near.x + far.x) / 2, below + 1}, LabelLength("W", offset.widthMm, in));
  const Extended between = (nearDeg + farDeg) / 2;
  PlaceLabel(d, OnCircle(focus, arcR, between), "fills " + AngleText(g.subtendedDeg), between);
  PlaceLabel(d, OnCircle(focus, 0.5L * toNear, aimDeg), "aim " + AngleText(g.aimDeg), aimDeg);
  // Below the dish, on the side the depth is measured to.
  PlaceLabel(d, deepest, LabelLength("d", offset.depthMm, in),
             Atan2(deepest.y - foot.y, deepest.x - foot.x) / kDegree);
  PlaceLabel(d, {(middle.x + far.x) / 2, (middle.y + far.y) / 2},
             LabelLength("H", offset.heightMm, in));
  PlaceLabel(d, {middle.x, top + 4}, "beam");
  PlaceLabel(d, {vertex.x, vertex.y + 1}, "V");
  PlaceLabel(d, focus, "focus");

  const std::vector<std::string> key = {
      "f focal distance, from the parent's vertex V to the focus",
      "aim the feed " + AngleText(g.aimDeg) + " off the axis, to fill " + AngleText(g.subtendedDeg),
      "focus to near edge " + Length(g.focusToNearMm, in),
      "focus to far edge " + Length(g.focusToFarMm, in),
      "beam along the axis, " + AngleText(g.offsetAngleDeg) + " off the rim's normal",
  };
  const std::string title =
      "Side section of the offset dish in the plane of the offset: rim width " +
      Length(offset.widthMm, in) + ", height " + Length(offset.heightMm, in) + ", depth " +
      Length(offset.depthMm, in) + "; the focus " + Length(f, in) +
      " from the parent's vertex, the feed aimed " + AngleText(g.aimDeg) +
      " off the axis to fill " + AngleText(g.subtendedDeg) + ", the beam along the axis";
  view.sheet =
      ViewSheet(d,
                "Offset dish " + FixedText(offset.widthMm / 1000, 0, 3, Ties::AwayFromZero) +
                    " x " + FixedText(offset.heightMm / 1000, 0, 3, Ties::AwayFromZero) + " m, " +
                    FixedText(offset.frequencyGhz, 0, 3, Ties::AwayFromZero) + " GHz",
                key, title);
  return view;
}

}  // namespace tarvone::templates
