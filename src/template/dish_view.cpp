/*
 * Draws a dish in side section with its feed at the focus, always 80 mm across on the sheet.
 * DishViewInputOf turns a design into millimetres, and DishView derives one scale from the
 * diameter and uses it for the curve, the feed and the hub's width. Sheet coordinates have the
 * vertex at (0, 0) and y growing downwards, so heights are negative. Gaps, marks and dimension
 * offsets are in sheet millimetres and do not scale. The finished drawing goes to ViewSheet with
 * its heading, key and title.
 */
#include "template/dish_view.h"

#include <algorithm>
#include <cmath>

#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"

namespace tarvone::templates {

namespace {

constexpr Extended kDegree = kPiExtended / 180;
constexpr Extended kAcross = 80;  // the diameter on the sheet, mm
// A horn narrower than this on the sheet is shown as a mark.
constexpr Extended kSmallestHorn = 1.5L;

const Stroke kSurface{0.7L};
const Stroke kFeed{0.45L};
const Stroke kThin{0.25L};
const Stroke kRay{0.25L, Ink::Grey};
const Stroke kConstruction{0.25L, Ink::Grey, true};

// The horn's side section with its aperture at `mouth`, facing down the sheet: cylinder B,
// the taper, cylinder A and the end cap, open at the aperture.
std::vector<Point> HornPoints(const HornOutline& horn, Point mouth, Extended scale) {
  const Extended b = horn.diameterBMm / 2 * scale, a = horn.diameterAMm / 2 * scale;
  // The angle is measured from the axis, so the taper's length is the difference in radius over
  // its tangent: diameters of 200 and 100 mm at 45 degrees give 50 mm before scaling.
  const Extended taper =
      (horn.diameterBMm - horn.diameterAMm) / 2 / Tan(horn.angleDeg * kDegree) * scale;
  const Extended y1 = mouth.y - horn.lengthBMm * scale;
  const Extended y2 = y1 - taper;
  const Extended y3 = y2 - horn.lengthAMm * scale;
  const Extended x = mouth.x;
  // Runs from the left edge of the mouth up, across the end cap and down to the right edge; first
  // and last points stay unjoined, which leaves the aperture open.
  return {{x - b, mouth.y}, {x - b, y1}, {x - a, y2}, {x - a, y3},
          {x + a, y3},      {x + a, y2}, {x + b, y1}, {x + b, mouth.y}};
}

// Unscaled length in mm from aperture to end cap. It must use the same taper formula as
// HornPoints, or the axis and the feed's label would no longer fit the drawn horn.
Extended HornLength(const HornOutline& horn) {
  return horn.lengthBMm + horn.lengthAMm +
         (horn.diameterBMm - horn.diameterAMm) / 2 / Tan(horn.angleDeg * kDegree);
}

}  // namespace

DishViewInput DishViewInputOf(const DishDesign& dish) {
  DishViewInput view;
  view.frequencyGhz = dish.frequencyGhz;
  view.diameterMm = dish.diameterM * 1000;
  view.focalMm = dish.focalDistanceM * 1000;
  // 0 stands for no hub, and DishView then leaves out both the hub and its label.
  view.hubDiameterMm = dish.hub ? dish.hub->diameterM * 1000 : 0;
  const HornDesign& h = dish.horn;
  view.horn = HornOutline{h.diameterAMm, h.lengthAMm, h.diameterBMm, h.lengthBMm, h.angleDeg};
  return view;
}

View DishView(const DishViewInput& dish) {
  View view;
  const bool in = dish.inches;
  // A 1000 mm dish gives 0.08. The diameter must not be 0, and neither must the focal distance,
  // which divides below.
  const Extended s = kAcross / dish.diameterMm;
  view.scale = s;
  const Extended f = dish.focalMm, r = dish.diameterMm / 2;
  // The parabola's height at the rim: r 500 and f 400 give 156.25 mm, which is 12.5 mm on the
  // sheet.
  const Extended depth = r * r / (4 * f);
  // The vertex at (0, 0), heights up the sheet.
  const auto at = [&](Extended x, Extended h) { return Point{x * s, -h * s}; };
  const Point vertex = at(0, 0), focus = at(0, f);
  const Point left = at(-r, depth), right = at(r, depth);
  const Extended rim = r * s;
  Drawing d;

  std::vector<Point> curve;
  for (int i = 0; i <= 200; ++i) {
    // Steps 0 and 200 give exactly -r and r, so the curve's ends meet the rim points used for the
    // rays and the rim plane.
    const Extended x = -r + 2 * r * i / 200;
    curve.push_back(at(x, x * x / (4 * f)));
  }
  d.Polyline(curve, kSurface, "dish-profile");
  // A 10 m dish has scale 0.008, so a 200 mm horn comes out 1.6 mm wide and is drawn, while a 180
  // mm one at 1.44 mm is not. The other outline is tried only when no horn is drawn, and a cross
  // marks the focus when neither is.
  const bool horn = dish.horn && dish.horn->diameterBMm * s >= kSmallestHorn;
  const bool other = !horn && dish.other && dish.other->widthMm * s >= kSmallestHorn;
  // Top of the feed on the sheet, subtracted because up is negative. The axis line and the feed's
  // label are placed from it, so it has to follow the same choice as the drawing below.
  const Extended feedTop = focus.y - (horn    ? HornLength(*dish.horn) * s
                                      : other ? dish.other->backMm * s
                                              : 3);
  const Extended feedHalf = horn    ? dish.horn->diameterBMm / 2 * s
                            : other ? dish.other->widthMm / 2 * s
                                    : 2.5L;
  d.Line({0, 2}, {0, feedTop - 6}, kConstruction);  // the axis
  d.Line(left, right, kConstruction);               // the rim plane
  d.Line(focus, left, kRay);
  d.Line(focus, right, kRay);
  Dot(d, vertex, 1, "vertex");
  Dot(d, focus, 1.2L, "focus");
  if (horn) {
    d.Polyline(HornPoints(*dish.horn, focus, s), kFeed, "feed-horn");
  } else if (other) {
    int piece = 0;
    for (const std::vector<Point>& line : dish.other->lines) {
      std::vector<Point> onSheet;
      // Outline points are in mm from the focus with y already pointing down the sheet, so they
      // are scaled and shifted but not flipped as at() does.
      for (const Point& p : line) onSheet.push_back({focus.x + p.x * s, focus.y + p.y * s});
      d.Polyline(onSheet, kFeed, "feed-outline-" + std::to_string(++piece));
    }
  } else {
    d.Line({focus.x - 2.5L, focus.y - 2.5L}, {focus.x + 2.5L, focus.y + 2.5L}, kFeed);
    d.Line({focus.x - 2.5L, focus.y + 2.5L}, {focus.x + 2.5L, focus.y - 2.5L}, kFeed);
  }
  if (dish.hubDiameterMm > 0) {
    const Extended h = dish.hubDiameterMm / 2 * s;
    // Only the width is to scale; the thickness is a fixed 1.6 mm, set just below the vertex.
    d.Add(Rect{{-h, 0.6L, h, 2.2L}, kThin, true, Ink::Grey, true, "hub"});
  }

  // The half angle between the axis, down to the vertex, and the line to the rim.
  const Extended halfDeg = 2 * Atan(r / (2 * f)) / kDegree;
  const Extended arcR = std::min<Extended>(12.0L, 0.45L * Distance(focus, right));
  // Direction of the right-hand ray, with 90 pointing straight down to the vertex. For r 500 and f
  // 400 it is about 26 degrees, and the arc from there to 90 spans the 64 degrees of halfDeg.
  const Extended rayDeg = Atan2(right.y - focus.y, right.x - focus.x) / kDegree;
  Arc(d, focus, arcR, rayDeg, 90, kThin);

  // Dimensions: the depth on the left, the focal distance on the right, the diameter below.
  const Extended dimLeft = -rim - 8, dimRight = rim + 8, dimBelow = 9;
  d.Line({dimLeft - 2, 0}, {dimRight + 2, 0}, kConstruction);  // the tangent at the vertex
  d.Line(left, {dimLeft - 2, left.y}, kThin);
  // From beside the feed's mouth, clear of a feed drawn to scale.
  d.Line({focus.x + (other ? feedHalf + 1 : 1.5L), focus.y}, {dimRight + 2, focus.y}, kThin);
  d.Line(left, {left.x, dimBelow + 2}, kThin);
  d.Line(right, {right.x, dimBelow + 2}, kThin);
  DimensionLine(d, {dimLeft, 0}, {dimLeft, left.y}, kThin);
  DimensionLine(d, {dimRight, 0}, {dimRight, focus.y}, kThin);
  DimensionLine(d, {-rim, dimBelow}, {rim, dimBelow}, kThin);

  PlaceLabel(d, {dimLeft, left.y / 2}, LabelLength("d", depth, in));
  PlaceLabel(d, {dimRight, focus.y / 2}, LabelLength("F", f, in));
  PlaceLabel(d, {0, dimBelow + 1}, LabelLength("D", dish.diameterMm, in));
  // Set at the middle of the arc: between 26 and 90 degrees that is 58.
  PlaceLabel(d, OnCircle(focus, arcR, (rayDeg + 90) / 2), AngleText(halfDeg), (rayDeg + 90) / 2);
  PlaceLabel(d, {vertex.x, vertex.y + 1}, "V");
  PlaceLabel(d, focus, "focus");
  PlaceLabel(d, {focus.x + feedHalf, (focus.y + feedTop) / 2}, dish.feed);
  if (dish.hubDiameterMm > 0) {
    PlaceLabel(d, {dish.hubDiameterMm / 2 * s, 1.4L}, LabelLength("hub", dish.hubDiameterMm, in));
  }

  const std::string fd = FixedText(f / dish.diameterMm, 0, 3, Ties::AwayFromZero);
  const std::vector<std::string> key = {
      "F focal distance, from the vertex V to the focus",
      "d depth, from V to the rim plane; D diameter",
      "the rim is " + AngleText(halfDeg) + " off the axis, seen from the focus",
  };
  const std::string title = "Side section of the dish, " + Length(dish.diameterMm, in) +
                            " across, F/D " + fd + ": the focus " + Length(f, in) +
                            " from the vertex, depth " + Length(depth, in) + ", the " + dish.feed +
                            " at the focus, the rim " + AngleText(halfDeg) + " off the axis";
  view.sheet =
      ViewSheet(d,
                "Dish " + FixedText(dish.diameterMm / 1000, 0, 3, Ties::AwayFromZero) + " m, F/D " +
                    fd + ", " + FixedText(dish.frequencyGhz, 0, 3, Ties::AwayFromZero) + " GHz",
                key, title);
  return view;
}

}  // namespace tarvone::templates
