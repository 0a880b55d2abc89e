#include "template/horn_template.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "entry/format_value.h"

namespace tarvone::templates {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kGap = 15;  // between the patterns

const Stroke kCut{0.35L};
const Stroke kThin{0.25L};
const Stroke kSeam{0.3L, Ink::Black, true};

// A drawing moved so that its bounds start at (0, 0).
Drawing AtOrigin(const Drawing& part) {
  const Box b = BoundsOf(part);
  Drawing moved;
  moved.Append(part, -b.left, -b.top);
  return moved;
}

void AddCross(Drawing& d, Point c, long double arm) {
  d.Line({c.x - arm, c.y}, {c.x + arm, c.y}, kThin);
  d.Line({c.x, c.y - arm}, {c.x, c.y + arm}, kThin);
}

std::string SeamNote(const HornTemplateInput& horn) {
  return horn.seamMm > 0 ? "seam allowance " + Mm(horn.seamMm) + " mm dashed"
                         : std::string("no seam allowance");
}

std::string MeanNote(const HornTemplateInput& horn) {
  return horn.sheetMm > 0 ? " at the mean diameter" : "";
}

Drawing TaperPart(const HornTemplateInput& horn, const TaperPattern& taper) {
  Drawing d;
  const Point c{0, 0};
  const long double r1 = taper.innerRadius, r2 = taper.outerRadius;
  // Symmetric about the downward direction (90 degrees).
  const long double a0 = 90 - taper.angleDeg / 2, a1 = 90 + taper.angleDeg / 2;
  d.Add(Path{OnCircle(c, r2, a0),
             {ArcTo{c, r2, a0, a1}, LineTo{OnCircle(c, r1, a1)}, ArcTo{c, r1, a1, a0}},
             true,
             kCut,
             "taper-sector"});
  // The seam allowance beyond the edge at a1, square to it.
  if (horn.seamMm > 0) {
    const Point p1 = OnCircle(c, r1, a1), p2 = OnCircle(c, r2, a1);
    const Point n = OnCircle({0, 0}, horn.seamMm, a1 + 90);
    d.Add(Path{p1,
               {LineTo{{p1.x + n.x, p1.y + n.y}}, LineTo{{p2.x + n.x, p2.y + n.y}}, LineTo{p2}},
               false,
               kSeam,
               "taper-seam"});
  }
  AddCross(d, c, 5);
  d.Label({c.x + 3, c.y - 2}, "centre of both arcs", 3.0L);
  d.Label(OnCircle(c, r2 - 6, 90), "radius " + Mm(r2) + " mm", 3.5L, Align::Middle);
  d.Label(OnCircle(c, r1 + 9, 90), "radius " + Mm(r1) + " mm", 3.5L, Align::Middle);
  const Box b = BoundsOf(d);
  const long double x = b.left;
  d.Label({x, b.top - 20}, "Taper: annular sector" + MeanNote(horn), 4.0L, Align::Start, 0, true);
  d.Label({x, b.top - 14},
          "radii " + Mm(r1) + " mm and " + Mm(r2) + " mm, angle " +
              FixedPointText(taper.angleDeg, 0, 1) + " deg",
          3.5L);
  d.Label({x, b.top - 8},
          "axial length " + Mm(taper.axialLength) + " mm, wall " +
              FixedPointText(horn.angleDeg, 0, 1) + " deg to the axis, slant " + Mm(r2 - r1) +
              " mm; " + SeamNote(horn),
          3.5L);
  return AtOrigin(d);
}

// A cylinder of the given diameter and length as a rectangle, circumference across, with
// the seam allowance along its right side.
Drawing CylinderPart(const HornTemplateInput& horn, const std::string& name, const std::string& id,
                     long double diameter, long double length, const char* topEnd,
                     const char* bottomEnd, bool probe) {
  Drawing d;
  const long double mean = diameter + horn.sheetMm;
  const long double around = kPi * mean;
  d.Label({0, -14}, name + ": rectangle" + MeanNote(horn), 4.0L, Align::Start, 0, true);
  d.Label({0, -8},
          "length " + Mm(length) + " mm x circumference " + Mm(around) + " mm (diameter " +
              Mm(mean) + " mm); " + SeamNote(horn),
          3.5L);
  d.Add(Rect{{0, 0, around, length}, kCut, false, {}, true, id});
  if (horn.seamMm > 0) {
    d.Add(Path{{around, 0},
               {LineTo{{around + horn.seamMm, 0}}, LineTo{{around + horn.seamMm, length}},
                LineTo{{around, length}}},
               false,
               kSeam,
               id + "-seam"});
  }
  d.Label({around / 2, 6}, std::string(topEnd) + "  (" + Mm(around) + " mm)", 3.0L, Align::Middle);
  d.Label({around / 2, length - 3}, bottomEnd, 3.0L, Align::Middle);
  d.Label({5, length / 2}, Mm(length) + " mm", 3.0L, Align::Middle, -90);
  if (probe) {
    // Opposite the seam, at its distance from the end cap (the bottom edge).
    const Point hole{around / 2, length - horn.probePositionMm};
    d.Add(Path{{hole.x + 1.5L, hole.y}, {ArcTo{hole, 1.5L, 0, 360}}, true, kThin, "probe-hole"});
    AddCross(d, hole, 6);
    const long double x = hole.x + 12;
    d.Line({x, hole.y}, {x, length}, kThin);
    d.Line({x - 2, hole.y}, {x + 2, hole.y}, kThin);
    d.Label({x + 2, (hole.y + length) / 2}, Mm(horn.probePositionMm) + " mm", 3.0L, Align::Middle,
            -90);
    d.Label({hole.x - 8, hole.y - 2},
            "probe hole centre, " + Mm(horn.probePositionMm) + " mm from the end cap", 3.0L,
            Align::End);
    d.Label({hole.x - 8, hole.y + 3}, "(probe " + Mm(horn.probeLengthMm) + " mm long)", 3.0L,
            Align::End);
  }
  return AtOrigin(d);
}

}  // namespace

HornTemplateInput HornTemplateInputOf(const HornDesign& design, long double sheetMm,
                                      long double seamMm) {
  HornTemplateInput horn;
  horn.frequencyGhz = design.frequencyGhz;
  horn.scaled = design.scaled;
  horn.fd = design.fdRatio;
  horn.angleDeg = design.angleDeg;
  horn.diameterBMm = design.diameterBMm;
  horn.lengthBMm = design.lengthBMm;
  horn.diameterAMm = design.diameterAMm;
  horn.lengthAMm = design.lengthAMm;
  horn.probeLengthMm = design.probeLengthMm;
  horn.probePositionMm = design.probePositionMm;
  horn.sheetMm = sheetMm;
  horn.seamMm = seamMm;
  return horn;
}

TaperPattern TaperOf(const HornTemplateInput& horn) {
  const long double a = horn.angleDeg * kPi / 180;
  const long double inner = horn.diameterAMm + horn.sheetMm;
  const long double outer = horn.diameterBMm + horn.sheetMm;
  return {inner / 2 / std::sin(a), outer / 2 / std::sin(a), 360 * std::sin(a),
          (horn.diameterBMm - horn.diameterAMm) / 2 / std::tan(a)};
}

Template HornTemplate(const HornTemplateInput& horn) {
  Template plan;
  const Drawing parts[] = {
      TaperPart(horn, TaperOf(horn)),
      CylinderPart(horn, "Cylinder B (wide section)", "cylinder-b", horn.diameterBMm,
                   horn.lengthBMm, "open end", "taper end", false),
      CylinderPart(horn, "Cylinder A (narrow section)", "cylinder-a", horn.diameterAMm,
                   horn.lengthAMm, "taper end", "end cap end", true),
  };
  // The sector to the right, so that the first page, top left, is free for the title
  // block and the assembly map.
  long double widest = 0;
  for (const Drawing& part : parts) widest = std::max(widest, BoundsOf(part).Width());
  long double top = 0;
  for (const Drawing& part : parts) {
    const Box b = BoundsOf(part);
    plan.drawing.Append(part, &part == &parts[0] ? widest - b.Width() : 0, top);
    top += b.Height() + kGap;
  }
  const std::string method = horn.scaled ? std::string("scaled dimensions")
                                         : "formula for F/D " + FixedPointText(horn.fd, 0, 2);
  plan.title = {
      std::string("tarvone ") + TARVONE_VERSION + ": feed horn patterns, 1:1",
      "frequency " + FixedPointText(horn.frequencyGhz, 0, 3) + " GHz, " + method,
      "inside diameter A " + Mm(horn.diameterAMm) + ", length A " + Mm(horn.lengthAMm) + " mm",
      "inside diameter B " + Mm(horn.diameterBMm) + ", length B " + Mm(horn.lengthBMm) + " mm",
      "probe " + Mm(horn.probeLengthMm) + " mm long, " + Mm(horn.probePositionMm) +
          " mm from the end cap",
      "taper wall " + FixedPointText(horn.angleDeg, 0, 1) + " deg to the axis",
      horn.sheetMm > 0 ? "sheet " + Mm(horn.sheetMm) + " mm: patterns at the mean diameter"
                       : std::string("patterns at the inside diameter"),
      SeamNote(horn),
  };
  return plan;
}

}  // namespace tarvone::templates
