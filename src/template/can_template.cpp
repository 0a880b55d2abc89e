#include "template/can_template.h"

#include <cctype>

#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"
#include "template/feed_part_marks.h"

namespace tarvone::templates {

namespace {

constexpr Extended kGap = 15;

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The strip: the circumference across, the back wall along its lower edge, the can's
// length up to the cut line and a margin above; the overlap to glue dashed at the right.
Drawing StripPart(const CanTemplateInput& can) {
  Drawing d;
  const bool in = can.inches;
  const Extended around = kPiExtended * can.diameterMm;
  const Extended height = can.lengthMm + kCanStripAboveCutMm;
  const Extended wall = height;  // y of the back wall, the strip's lower edge
  const Extended cut = wall - can.lengthMm;
  d.Add(Rect{{0, 0, around, height}, kFeedCut, false, {}, true, "can-strip"});
  AddOverlap(d, around, height, kCanStripOverlapMm, "can-strip-overlap");
  // The cut line across the strip, heavier than the outline so that it reads as the can's.
  d.Add(Path{{0, cut}, {LineTo{{around, cut}}}, false, Stroke{0.6L}, "can-cut-line"});
  d.Label({around / 2, cut - 2},
          "cut the can here: " + Length(can.lengthMm, in) + " from the back wall", 3.0L,
          Align::Middle);
  d.Label({around / 2, wall + 4.5L},
          "back wall: this edge on the can's closed end  (" + Length(around, in) + " round)", 3.0L,
          Align::Middle);
  d.Label({around + kCanStripOverlapMm / 2, height / 2}, "glue under", 3.0L, Align::Middle, -90);
  // The probe a quarter of the way round, clear of the overlap and the seam.
  const Point probe{around / 4, wall - can.probeFromBackMm};
  AddHole(d, probe, can.connector.bodyMm, "probe-hole");
  if (can.connector.screwMm > 0) {
    const Extended s = can.connector.spacingMm / 2;
    int corner = 0;
    for (const Point p : {Point{probe.x - s, probe.y - s}, Point{probe.x + s, probe.y - s},
                          Point{probe.x - s, probe.y + s}, Point{probe.x + s, probe.y + s}}) {
      const Extended r = can.connector.screwMm / 2;
      d.Add(Path{{p.x + r, p.y},
                 {ArcTo{p, r, 0, 360}},
                 true,
                 kFeedThin,
                 "screw-hole-" + std::to_string(++corner)});
    }
  }
  // The probe's distance up from the wall, beside the hole.
  const Extended side = probe.x + std::max<Extended>(can.connector.spacingMm / 2, 4) + 4;
  d.Line({side, wall}, {side, probe.y}, kFeedThin);
  d.Label({side + 1.5L, (wall + probe.y) / 2}, Length(can.probeFromBackMm, in), 3.0L);
  const std::string hole =
      can.connector.bodyMm > 0
          ? (can.connector.name.empty() ? "hole " : can.connector.name + " connector: hole ") +
                Length(can.connector.bodyMm, in) +
                (can.connector.screwMm > 0
                     ? ", 4 screw holes " + Length(can.connector.screwMm, in) + " on a " +
                           Length(can.connector.spacingMm, in) + " square"
                     : std::string())
          : std::string("the probe's hole centre");
  d.Label({0, wall + 10}, "probe: " + hole, 3.0L);
  d.Label({0, wall + 14.5L},
          "probe " + Length(can.probeLengthMm, in) + " long inside the can, centred " +
              Length(can.probeFromBackMm, in) + " from the back wall",
          3.0L);
  AddPartHeading(d, 0, -5, "Strip to wrap round the can",
                 {"circumference " + Length(around, in) + " (inside diameter " +
                      Length(can.diameterMm, in) + ") by " + Length(height, in),
                  "overlap " + Length(kCanStripOverlapMm, in) + " dashed; the cut line " +
                      Length(kCanStripAboveCutMm, in) + " below the strip's top"});
  return MovedToOrigin(d);
}

}  // namespace

std::optional<ConnectorHoles> ConnectorNamed(const std::string& name) {
  const std::string n = Lowered(name);
  // The body's hole, the screw holes and their square of the usual 4-hole flange jacks:
  // N on a 25.4 mm flange, SMA on a 12.7 mm one.
  if (n == "n") return ConnectorHoles{"N", 16.0L, 3.2L, 18.3L};
  if (n == "sma") return ConnectorHoles{"SMA", 4.6L, 2.7L, 8.6L};
  return std::nullopt;
}

std::string ConnectorNames() {
  return "n, sma";
}

CanTemplateInput CanTemplateInputOf(const CanDesign& can, const ConnectorHoles& connector,
                                    bool backWall) {
  CanTemplateInput input;
  input.frequencyGhz = can.frequencyGhz;
  input.diameterMm = can.diameterMm;
  input.guideWavelengthMm = can.guideWavelengthMm;
  input.probeFromBackMm = can.probeFromBackMm;
  input.probeLengthMm = can.probeLengthMm;
  input.lengthMm = can.leastLengthMm;
  input.connector = connector;
  input.backWall = backWall;
  return input;
}

Template CanTemplate(const CanTemplateInput& can) {
  Template plan;
  const bool in = can.inches;
  plan.inches = in;
  plan.parts.push_back({"strip", StripPart(can), {}});
  if (can.backWall) {
    plan.parts.push_back({"back wall",
                          DiscPart(can.diameterMm, "back-wall-disc", "Back wall: disc",
                                   {"diameter " + Length(can.diameterMm, in) +
                                    ", the can's inside; solder or glue it in flush"}),
                          {}});
  }
  StackParts(plan, kGap);
  plan.title = {
      std::string("tarvone ") + TARVONE_VERSION + ": coffee-can feed, 1:1",
      "frequency " + FixedText(can.frequencyGhz, 0, 3, Ties::AwayFromZero) +
          " GHz, inside diameter " + Length(can.diameterMm, in),
      "guide wavelength " + Length(can.guideWavelengthMm, in),
      "probe " + Length(can.probeLengthMm, in) + " long, " + Length(can.probeFromBackMm, in) +
          " from the back wall",
      "can at least " + Length(can.lengthMm, in) + " long (0.75 guide wavelengths)",
  };
  return plan;
}

}  // namespace tarvone::templates
