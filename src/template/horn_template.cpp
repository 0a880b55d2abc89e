#include "template/horn_template.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "number_text/fixed_text.h"
#include "number_text/inch_text.h"
#include "numeric/extended_math.h"
#include "template/feed_part_marks.h"

namespace tarvone::templates {

namespace {

constexpr Extended kPi = kPiExtended;
constexpr Extended kGap = 15;  // between the patterns

std::string SeamNote(const HornTemplateInput& horn) {
  return horn.seamMm > 0 ? "seam allowance " + Length(horn.seamMm, horn.inches) + " dashed"
                         : std::string("no seam allowance");
}

// Starts with a space because it is joined straight onto a heading.
std::string MeanNote(const HornTemplateInput& horn) {
  return horn.sheetMm > 0 ? " at the mean diameter" : "";
}

Extended WidthOf(const std::string& text, Extended size, bool bold) {
  return BoundsOf(Shape{Text{{0, 0}, text, size, Align::Start, 0, bold}}).Width();
}

// A line broken into lines no wider than `width` where it can be: after the last ", ", "; "
// or ": " that keeps the first piece within it, else at the last space that does; a word is
// never broken.
std::vector<std::string> Wrapped(const std::string& line, Extended size, bool bold,
                                 Extended width) {
  std::vector<std::string> lines;
  std::string rest = line;
  while (WidthOf(rest, size, bold) > width) {
    std::size_t cut = std::string::npos;
    for (bool words : {false, true}) {
      for (std::size_t i = rest.find(' '); i != std::string::npos; i = rest.find(' ', i + 1)) {
        const bool mark = i > 0 && (rest[i - 1] == ',' || rest[i - 1] == ';' || rest[i - 1] == ':');
        if ((mark || words) && WidthOf(rest.substr(0, i), size, bold) <= width) cut = i;
      }
      if (cut != std::string::npos) break;
    }
    if (cut == std::string::npos) break;
    lines.push_back(rest.substr(0, cut));
    rest = rest.substr(cut + 1);
  }
  lines.push_back(rest);
  return lines;
}

// A heading in bold over lines of measures, ending at y = 0, each line wrapped to `width`
// (none: as they are).
void AddHeading(Drawing& d, Extended left, Extended bottom, const std::string& heading,
                const std::vector<std::string>& lines, Extended width = 0) {
  const auto wrap = [&](const std::string& line, Extended size, bool bold) {
    return width > 0 ? Wrapped(line, size, bold, width) : std::vector<std::string>{line};
  };
  const std::vector<std::string> top = wrap(heading, 4.0L, true);
  std::vector<std::string> body;
  for (const std::string& line : lines) {
    for (std::string& piece : wrap(line, 3.5L, false)) body.push_back(std::move(piece));
  }
  Extended y = bottom - 5.5L * static_cast<Extended>(body.size() + top.size() - 1) - 6.5L;
  for (std::size_t i = 0; i < top.size(); ++i) {
    d.Label({left, y + 5.5L * static_cast<Extended>(i)}, top[i], 4.0L, Align::Start, 0, true);
  }
  y += 5.5L * static_cast<Extended>(top.size() - 1) + 1;
  for (const std::string& line : body) d.Label({left, y += 5.5L}, line, 3.5L);
}

Drawing TaperPart(const HornTemplateInput& horn, const TaperPattern& taper) {
  Drawing d;
  const bool in = horn.inches;
  const Point c{0, 0};
  const Extended r1 = taper.innerRadius, r2 = taper.outerRadius;
  // Symmetric about the downward direction (90 degrees).
  const Extended a0 = 90 - taper.angleDeg / 2, a1 = 90 + taper.angleDeg / 2;
  d.Add(Path{OnCircle(c, r2, a0),
             {ArcTo{c, r2, a0, a1}, LineTo{OnCircle(c, r1, a1)}, ArcTo{c, r1, a1, a0}},
             true,
             kFeedCut,
             "taper-sector"});
  // The seam allowance beyond the edge at a1, square to it.
  if (horn.seamMm > 0) {
    const Point p1 = OnCircle(c, r1, a1), p2 = OnCircle(c, r2, a1);
    const Point n = OnCircle({0, 0}, horn.seamMm, a1 + 90);
    d.Add(Path{p1,
               {LineTo{{p1.x + n.x, p1.y + n.y}}, LineTo{{p2.x + n.x, p2.y + n.y}}, LineTo{p2}},
               false,
               kFeedDashed,
               "taper-seam"});
  }
  AddCentreCross(d, c, 5);
  // Above the centre, clear of the sector where it reaches above it (more than 180 deg).
  const Extended above =
      taper.angleDeg > 180 ? r2 * Sin((taper.angleDeg - 180) / 2 * kPi / 180) : 0;
  d.Label({c.x + 3, c.y - above - 2}, "centre of both arcs", 3.0L);
  // Each radius along its own arc, square to the sector's middle: the inner one just
  // outside the inner arc, on the sheet, the outer one just outside the outer arc.
  const Extended size = 3.0L, ascent = size * 0.8L;
  d.Label(OnCircle(c, r1 + 1 + ascent, 90), "radius " + Length(r1, in), size, Align::Middle);
  d.Label(OnCircle(c, r2 + 1 + ascent, 90), "radius " + Length(r2, in), size, Align::Middle);
  // The heading over the sector, its lines wrapped to the sector's width (a short part under
  // long words spends the paper beside it).
  const Box b = BoundsOf(d);
  AddHeading(d, b.left, b.top - 3, "Taper: annular sector" + MeanNote(horn),
             {"radii " + Length(r1, in) + " and " + Length(r2, in) + ", angle " +
                  FixedText(taper.angleDeg, 0, 1, Ties::AwayFromZero) + " deg",
              "axial length " + Length(taper.axialLength, in) + ", slant " + Length(r2 - r1, in),
              "wall " + FixedText(horn.angleDeg, 0, 1, Ties::AwayFromZero) + " deg to the axis; " +
                  SeamNote(horn)},
             b.Width());
  return MovedToOrigin(d);
}

// A cylinder of the given diameter and length as a rectangle, circumference across, with
// the seam allowance along its right side; the ends named outside it.
Drawing CylinderPart(const HornTemplateInput& horn, const std::string& name, const std::string& id,
                     Extended diameter, Extended length, const char* topEnd, const char* bottomEnd,
                     bool probe) {
  Drawing d;
  const bool in = horn.inches;
  const Extended mean = diameter + horn.sheetMm;
  const Extended around = kPi * mean;
  d.Add(Rect{{0, 0, around, length}, kFeedCut, false, {}, true, id});
  if (horn.seamMm > 0) {
    d.Add(Path{{around, 0},
               {LineTo{{around + horn.seamMm, 0}}, LineTo{{around + horn.seamMm, length}},
                LineTo{{around, length}}},
               false,
               kFeedDashed,
               id + "-seam"});
  }
  d.Label({around / 2, -2}, std::string(topEnd) + "  (" + Length(around, in) + ")", 3.0L,
          Align::Middle);
  d.Label({around / 2, length + 4.5L}, bottomEnd, 3.0L, Align::Middle);
  // Reading upwards, beside the left side.
  d.Label({-2, length / 2}, Length(length, in), 3.0L, Align::Middle, -90);
  if (probe) {
    // Opposite the seam, at its distance from the end cap (the bottom side).
    const Point hole{around / 2, length - horn.probePositionMm};
    d.Add(
        Path{{hole.x + 1.5L, hole.y}, {ArcTo{hole, 1.5L, 0, 360}}, true, kFeedThin, "probe-hole"});
    AddCentreCross(d, hole, 4);
    d.Label({0, length + 10},
            "probe hole: the cross, " + Length(horn.probePositionMm, in) + " from the end cap",
            3.0L);
    d.Label({0, length + 14.5L}, "(probe " + Length(horn.probeLengthMm, in) + " long)", 3.0L);
  }
  AddHeading(d, 0, -7, name + ": rectangle" + MeanNote(horn),
             {"length " + Length(length, in) + " x circumference " + Length(around, in),
              "(diameter " + Length(mean, in) + "); " + SeamNote(horn)});
  return MovedToOrigin(d);
}

// A cylinder's rectangle as a sketch to mark out with a ruler: not to scale, the
// circumference across and the length down written on it, the seam allowance dashed, the
// probe hole's place on cylinder A.
Drawing CylinderSketch(const HornTemplateInput& horn, const std::string& name, Extended diameter,
                       Extended length, const char* topEnd, const char* bottomEnd, bool probe) {
  Drawing d;
  const bool in = horn.inches;
  const Extended around = kPi * (diameter + horn.sheetMm);
  // 60 mm across at most, its sides in proportion.
  const Extended w = 60, h = std::clamp<Extended>(60 * length / around, 12, 40);
  d.Label({0, 3.5L}, name + ": mark out a rectangle (not to scale)", 3.5L, Align::Start, 0, true);
  const Extended top = 12;
  d.Add(Rect{{0, top, w, top + h}, kFeedCut, false, {}, true, {}});
  if (horn.seamMm > 0) {
    d.Add(Path{{w, top},
               {LineTo{{w + 4, top}}, LineTo{{w + 4, top + h}}, LineTo{{w, top + h}}},
               false,
               kFeedDashed,
               {}});
  }
  d.Label({w / 2, top - 1.5L}, Length(around, in) + " around, " + topEnd, 3.0L, Align::Middle);
  d.Label({w + 7, top + h / 2 + 1}, Length(length, in) + " long", 3.0L);
  d.Label({w / 2, top + h + 4}, bottomEnd, 3.0L, Align::Middle);
  Extended y = top + h + 9;
  d.Label({0, y}, "seam: " + SeamNote(horn) + " beyond the right side", 3.0L);
  if (probe) {
    const Extended py = top + h - std::min(h - 2, h * horn.probePositionMm / length);
    AddCentreCross(d, {w / 2, py}, 2.5L);
    d.Label({0, y += 4.5L},
            "probe hole: on the middle line, " + Length(horn.probePositionMm, in) +
                " from the end cap end",
            3.0L);
  }
  return d;
}

}  // namespace

// The inches flag is not part of the design and stays false; a caller who wants inch labels sets
// it on the result.
HornTemplateInput HornTemplateInputOf(const HornDesign& design, Extended sheetMm, Extended seamMm) {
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

// The angle must lie between 0 and 90 degrees, both excluded, as its sine and tangent are
// divisors. With 30 degrees, A 70, B 130 and no sheet, the radii are 70 and 130, the sector 180
// degrees and the axial length 30 / tan 30, about 52 mm. The sheet thickness would cancel out of
// the axial length, which is taken from the difference of the diameters.
TaperPattern TaperOf(const HornTemplateInput& horn) {
  const Extended a = horn.angleDeg * kPi / 180;
  const Extended inner = horn.diameterAMm + horn.sheetMm;
  const Extended outer = horn.diameterBMm + horn.sheetMm;
  return {inner / 2 / Sin(a), outer / 2 / Sin(a), 360 * Sin(a),
          (horn.diameterBMm - horn.diameterAMm) / 2 / Tan(a)};
}

Template HornTemplate(const HornTemplateInput& horn) {
  Template plan;
  plan.inches = horn.inches;
  const bool in = horn.inches;
  plan.parts = {
      {"taper", TaperPart(horn, TaperOf(horn)), {}},
      {"cylinder B",
       CylinderPart(horn, "Cylinder B (wide section)", "cylinder-b", horn.diameterBMm,
                    horn.lengthBMm, "open end", "taper end", false),
       {}},
      {"cylinder A",
       CylinderPart(horn, "Cylinder A (narrow section)", "cylinder-a", horn.diameterAMm,
                    horn.lengthAMm, "taper end", "end cap end", true),
       {}},
  };
  if (horn.sketchCylinders) {
    plan.parts.resize(1);  // the taper alone; the cylinders are sketched
    Drawing sketch = CylinderSketch(horn, "Cylinder B (wide section)", horn.diameterBMm,
                                    horn.lengthBMm, "open end", "taper end", false);
    const Extended below = BoundsOf(sketch).bottom + 6;
    sketch.Append(CylinderSketch(horn, "Cylinder A (narrow section)", horn.diameterAMm,
                                 horn.lengthAMm, "taper end", "end cap end", true),
                  0, below);
    plan.sketch = std::move(sketch);
  }
  // On one sheet the parts one under another, the sector to the right.
  Extended widest = 0;
  for (const Part& part : plan.parts) widest = std::max(widest, BoundsOf(part.drawing).Width());
  Extended top = 0;
  for (Part& part : plan.parts) {
    const Box b = BoundsOf(part.drawing);
    part.at = {&part == &plan.parts[0] ? widest - b.Width() : 0, top};
    top += b.Height() + kGap;
  }
  const std::string method =
      horn.scaled ? std::string("scaled dimensions")
                  : "formula for F/D " + FixedText(horn.fd, 0, 2, Ties::AwayFromZero);
  plan.title = {
      std::string("tarvone ") + TARVONE_VERSION + ": feed horn patterns, 1:1",
      "frequency " + FixedText(horn.frequencyGhz, 0, 3, Ties::AwayFromZero) + " GHz, " + method,
      "inside diameter A " + Length(horn.diameterAMm, in) + ", length A " +
          Length(horn.lengthAMm, in),
      "inside diameter B " + Length(horn.diameterBMm, in) + ", length B " +
          Length(horn.lengthBMm, in),
      "probe " + Length(horn.probeLengthMm, in) + " long, " + Length(horn.probePositionMm, in) +
          " from the end cap",
      "taper wall " + FixedText(horn.angleDeg, 0, 1, Ties::AwayFromZero) + " deg to the axis",
      horn.sheetMm > 0 ? "sheet " + Length(horn.sheetMm, in) + ": patterns at the mean diameter"
                       : std::string("patterns at the inside diameter"),
      SeamNote(horn),
  };
  return plan;
}

}  // namespace tarvone::templates
