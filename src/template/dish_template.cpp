#include "template/dish_template.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/dish_curve.h"
#include "number_text/fixed_text.h"
#include "number_text/inch_text.h"
#include "numeric/extended_math.h"

namespace tarvone::templates {

namespace {

constexpr Extended kPi = kPiExtended;

// Length along the surface from the vertex to radius x, as the curve table's V R.
Extended ArcFromVertex(const DishTemplateInput& dish, Extended x) {
  return x > 0 ? CurvePointAt(x, dish.focalM, dish.depthMm).vr : 0.0L;
}

// Whole millimetres where the number is whole, else one decimal.
std::string Radius(Extended x) {
  const Extended whole = Round(x);
  return Fabs(x - whole) < 0.05L ? FixedText(x, 0, 0, Ties::AwayFromZero) : Mm(x);
}

const Stroke kCurve{0.5L};
const Stroke kCut{0.35L};
const Stroke kThin{0.25L};
const Stroke kConstruction{0.25L, Ink::Grey, true};

// The hub disc under its caption: the circle, its centre, a mark for every rib reaching
// 5 mm past the edge, and the spacings of the ribs' ends.
Drawing HubDisc(const DishTemplateInput& dish) {
  Drawing d;
  const Extended r = dish.hubDiameterM * 500;
  const Extended hubArc = 2 * kPi * r / dish.ribs;
  const Extended rimR = dish.diameterM * 500;
  const Extended rimArc = 2 * kPi * rimR / dish.ribs;
  const Extended half = kPi / dish.ribs;
  const bool in = dish.inches;
  const std::string lines[] = {
      "rib spacing on the hub " + Length(hubArc, in) + " along the circle",
      "(" + Length(2 * r * Sin(half), in) + " straight)",
      "rib spacing on the rim " + Length(rimArc, in) + " along the rim",
      "(" + Length(2 * rimR * Sin(half), in) + " straight)",
  };
  d.Label({0, 3.5L}, "Hub disc, diameter " + Length(2 * r, in), 3.5L, Align::Start, 0, true);
  d.Label({0, 9},
          std::to_string(dish.ribs) + " ribs, marks every " + Mm(360.0L / dish.ribs) + " deg",
          3.0L);
  Extended y = 9;
  for (const std::string& line : lines) d.Label({0, y += 4.5L}, line, 3.0L);
  const Point c{r + 5, y + 8 + r};
  d.Add(Path{{c.x + r, c.y}, {ArcTo{c, r, 0, 360}}, true, kCut, "hub-disc"});
  d.Line({c.x - 5, c.y}, {c.x + 5, c.y}, kThin);
  d.Line({c.x, c.y - 5}, {c.x, c.y + 5}, kThin);
  const Extended mark = std::min<Extended>(8.0L, r / 2);
  for (int k = 0; k < dish.ribs; ++k) {
    const Extended deg = -90 + 360.0L * k / dish.ribs;
    d.Line(OnCircle(c, r - mark, deg), OnCircle(c, r + 5, deg), kThin);
  }
  return d;
}

// The label of a curve point below the base line, reading upwards.
std::string PointLabel(const DishTemplateInput& dish, Extended x, Extended h) {
  if (!dish.inches) return "x " + Radius(x) + "  h " + Mm(h);
  return "x " + Radius(x) + " (" + SixteenthsText(x) + ")  h " + Mm(h) + " (" + SixteenthsText(h) +
         ")";
}

}  // namespace

DishTemplateInput DishTemplateInputOf(const DishDesign& dish) {
  return {dish.frequencyGhz,
          dish.diameterM,
          dish.focalDistanceM,
          dish.depthMm,
          dish.stepMm,
          dish.hub ? dish.hub->diameterM : 0,
          dish.ribs ? dish.ribs->count : 0};
}

std::vector<Extended> CurvePointRadii(const DishTemplateInput& dish) {
  const Extended rim = dish.diameterM * 500;
  const Extended hub = dish.hubDiameterM * 500;
  std::vector<Extended> radii;
  if (hub > 0) radii.push_back(hub);
  // The table's radii lie 0.001 mm past each whole step, so a step that ends exactly on
  // the rim still counts as inside it.
  for (Extended x = 0; x + 0.001L <= rim && dish.stepMm > 0; x += dish.stepMm) {
    if (hub <= 0 || x > hub) radii.push_back(x);
  }
  if (radii.empty() || radii.back() < rim) radii.push_back(rim);
  return radii;
}

Template DishTemplate(const DishTemplateInput& dish) {
  Template plan;
  plan.inches = dish.inches;
  const bool in = dish.inches;
  Drawing d;
  const Extended focal = dish.focalM * 1000;
  const Extended rim = dish.diameterM * 500;
  const Extended hub = dish.hubDiameterM * 500;
  const auto height = [&](Extended x) { return x * x / (4 * focal); };
  const Extended depth = height(rim);
  // Sheet coordinates: the vertex at (0, 0), x along V X, heights upwards (negative y).
  const auto at = [&](Extended x, Extended h) { return Point{x, -h}; };

  // The base line V X (the tangent at the vertex), the rim line R R, the axis.
  d.Line(at(-10, 0), at(rim + 10, 0), kCut);
  d.Label(at(-1.5L, -4.5L), "V", 3.5L, Align::End, 0, true);
  d.Label(at(rim + 11.5L, -1.2L), "X", 3.5L, Align::Start, 0, true);
  d.Line(at(0, depth), at(rim + 10, depth), kConstruction);
  d.Label(at(rim + 11.5L, depth - 1.2L), "R", 3.5L, Align::Start, 0, true);
  d.Label(at(rim - 2, depth + 2), "rim line R R, depth " + Length(dish.depthMm, in), 3.0L,
          Align::End);
  const Extended axisTop = std::max(depth, focal <= depth + 8 ? focal : 0.0L) + 14;
  d.Line(at(0, 0), at(0, axisTop), kConstruction);
  // Left of the axis, half way up the dish, clear of the focus and the arrow.
  d.Label(at(-2, std::max<Extended>(depth / 2, 10.0L)), "axis", 3.0L, Align::Middle, -90);
  if (focal <= depth + 8) {
    const Point f = at(0, focal);
    d.Add(Path{{f.x + 2.5L, f.y}, {ArcTo{f, 2.5L, 0, 360}}, true, kThin, "focus"});
    d.Line({f.x - 4, f.y}, {f.x + 4, f.y}, kThin);
    d.Label({f.x + 4, f.y - 1.5L}, "focus, " + Length(focal, in) + " from V", 3.0L);
  } else {
    // The focus lies beyond the sheet: an arrow up the axis says how far.
    const Point tip = at(0, axisTop);
    d.Polyline({{tip.x - 1.5L, tip.y + 3}, tip, {tip.x + 1.5L, tip.y + 3}}, kThin);
    d.Label({tip.x + 3, tip.y + 3}, "focus on this axis, " + Length(focal, in) + " from V", 3.0L);
  }

  // The rib: the curve from the hub's edge (or the vertex) to the rim, closed by the rim.
  const Extended from = hub;
  std::vector<Point> curve;
  const int pieces = std::max(8, static_cast<int>(Ceil((rim - from) / 1.0L)));
  for (int i = 0; i <= pieces; ++i) {
    const Extended x = from + (rim - from) * i / pieces;
    curve.push_back(at(x, height(x)));
  }
  d.Polyline(curve, kCurve, "profile-curve");
  d.Line(at(rim, 0), at(rim, depth), kCut);
  if (hub > 0) d.Line(at(hub, 0), at(hub, height(hub)), kCut);

  // A tick across the curve and on the base line at every curve-table point, with V X
  // and the height written below the base line, reading upwards; where the points lie
  // closer than a label is tall, only every label that keeps clear of the last one (the
  // rim's always).
  const std::vector<Extended> radii = CurvePointRadii(dish);
  const Extended labelRoom = 3.0L * (0.8L + 0.25L) + 0.6L;
  Extended lastLabel = -1e9L;
  for (Extended x : radii) {
    const Extended h = height(x);
    const Extended slope = x / (2 * focal);
    const Extended n = Sqrt(1 + slope * slope);
    const Point p = at(x, h);
    // The normal to the curve, 2.5 mm each side.
    const Point off{-slope / n * 2.5L, -1 / n * 2.5L};
    d.Line({p.x - off.x, p.y - off.y}, {p.x + off.x, p.y + off.y}, kThin);
    d.Line(at(x, 0), at(x, -2.5L), kThin);
    const bool last = x == radii.back();
    if (!last && (x - lastLabel < labelRoom || radii.back() - x < labelRoom)) continue;
    lastLabel = x;
    std::string label = PointLabel(dish, x, h);
    if (hub > 0 && x == hub) label = "hub edge " + label;
    d.Label(at(x + 1.1L, -4), label, 3.0L, Align::End, -90);
  }
  const Box ribBounds = BoundsOf(d);
  plan.parts.push_back({"rib", std::move(d), {0, 0}});
  if (dish.ribs > 0 && hub > 0) {
    plan.parts.push_back({"hub disc", HubDisc(dish), {0, ribBounds.Height() + 12}});
  }

  const Extended ribLength = ArcFromVertex(dish, rim) - ArcFromVertex(dish, hub);
  // Short lines, so that the block finds room beside the axis on the first page.
  plan.title = {
      std::string("tarvone ") + TARVONE_VERSION + ": dish rib template, 1:1",
      "frequency " + FixedText(dish.frequencyGhz, 0, 3, Ties::AwayFromZero) + " GHz, diameter " +
          FixedText(dish.diameterM, 0, 3, Ties::AwayFromZero) + " m",
      "F/D " + FixedText(dish.focalM / dish.diameterM, 0, 3, Ties::AwayFromZero) +
          ", focal distance " + Length(focal, in),
      "depth " + Length(dish.depthMm, in),
      "curve points every " + Radius(dish.stepMm) + " mm along V X,",
      in ? "heights h above the base line V X, inches in ( )" : "heights h above the base line V X",
      "rib length " + Length(ribLength, in) + " along the curve",
      hub > 0 ? std::string("from the hub's edge to the rim") : "from the vertex to the rim",
  };
  if (hub > 0) plan.title.push_back("hub diameter " + Length(2 * hub, in));
  if (dish.ribs > 0) {
    plan.title.push_back(std::to_string(dish.ribs) + " ribs, " +
                         Length(2 * kPi * rim / dish.ribs, in) + " apart at the rim");
  }
  return plan;
}

}  // namespace tarvone::templates
