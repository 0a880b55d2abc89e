/*
 * Turns a helix's measures into parts to cut at 1:1: a guide to wrap round the tube, a disc for
 * the ground plane or cup floor, and a wall strip when there is a cup. Each part is drawn with its
 * corner or disc edge at zero and its heading above that, at negative y, then moved to the origin
 * as its last step. HelixTemplate collects the parts, stacks them and writes the title. The
 * guide's width comes from the circumference and the disc's dashed circle from the diameter, so
 * the two inputs have to agree for the wire to meet its hole.
 */
#include "template/helix_template.h"

#include <string>

#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"
#include "template/feed_part_marks.h"

namespace tarvone::templates {

namespace {

// Millimetres between one part and the next down the sheet.
constexpr Extended kGap = 15;

// Whole turns without decimals, a part turn to two.
std::string TurnsText(Extended turns) {
  return FixedText(turns, 0, turns == Floor(turns) ? 0 : 2, Ties::AwayFromZero);
}

std::string Degrees(Extended deg) {
  return FixedText(deg, 0, 1, Ties::AwayFromZero) + " deg";
}

// The guide: the circumference across, the ground plane along the lower edge, the wire's
// path rising one spacing a turn from the lower left corner.
Drawing GuidePart(const HelixTemplateInput& h) {
  Drawing d;
  const bool in = h.inches;
  const Extended c = h.circumferenceMm, s = h.spacingMm;
  const Extended axial = h.turns * s;
  const Extended height = axial + kHelixGuideAboveMm;
  // y grows down the sheet, so the ground plane is at the largest y and the wire rises by
  // subtraction. With 2.5 turns of 25 mm, the axial length is 62.5, the height 72.5, and the wire
  // ends at y = 10, leaving kHelixGuideAboveMm clear above it.
  const Extended ground = height;
  d.Add(Rect{{0, 0, c, height}, kFeedCut, false, {}, true, "helix-guide"});
  AddOverlap(d, c, height, kHelixGuideOverlapMm, "helix-guide-overlap");
  // One straight piece a turn; a last part turn ends where the wire does.
  const Stroke wire{0.5L};
  int turn = 0;
  // The allowance keeps a turn count a hair above a whole number from adding a numbered piece of
  // almost no length.
  for (Extended done = 0; done < h.turns - 1e-9L; done += 1) {
    // Across and up shrink by the same share, so a part turn keeps the pitch. At 2.5 turns of 25
    // mm the third piece has a share of 0.5 and runs from (0, 22.5) to (c / 2, 10).
    const Extended share = std::min<Extended>(1, h.turns - done);
    // Each turn starts at the left at the height where the one before ended at the right, so the
    // pieces join into one helix once the sheet is wrapped with those edges meeting.
    const Point from{0, ground - done * s};
    const Point to{c * share, ground - (done + share) * s};
    d.Add(Path{from, {LineTo{to}}, false, wire, "helix-turn-" + std::to_string(++turn)});
    // The turn's number above its line, a tenth of the way along.
    const Extended x = c * 0.1L;
    // A tenth of the way along, the line has risen a tenth of the spacing; the baseline sits 2 mm
    // above that.
    d.Label({x, ground - (done + 0.1L) * s - 2}, std::to_string(turn), 3.5L, Align::Middle, 0,
            true);
  }
  // The wire's end and the top of the helix.
  d.Line({0, ground - axial}, {c, ground - axial}, Stroke{0.25L, Ink::Grey, true});
  d.Label({c / 2, ground + 4.5L},
          "ground plane: this edge on it; the wire starts at the lower left corner", 3.0L,
          Align::Middle);
  d.Label({c + kHelixGuideOverlapMm / 2, height / 2}, "glue under", 3.0L, Align::Middle, -90);
  d.Label({0, ground + 10},
          "pitch " + Degrees(h.pitchDeg) + ": " + Length(s, in) + " a turn, " + TurnsText(h.turns) +
              " turns, " + Length(axial, in) + " long",
          3.0L);
  AddPartHeading(d, 0, -5, "Winding guide: wrap round the support tube",
                 {"circumference " + Length(c, in) + " (helix diameter " +
                      Length(h.diameterMm, in) + ") by " + Length(height, in),
                  "overlap " + Length(kHelixGuideOverlapMm, in) +
                      " dashed; lay the wire along the numbered line"});
  // Done last, so that the heading and the labels count in the bounds.
  return MovedToOrigin(d);
}

// The ground plane (or the cup's floor) with the helix's circle dashed and the hole where
// the wire goes through to the connector, at the helix's radius.
Drawing GroundPart(const HelixTemplateInput& h) {
  Drawing d;
  const bool in = h.inches;
  const Extended r = h.groundPlaneMm / 2;
  const Point c{r, r};
  d.Add(Path{{c.x + r, c.y}, {ArcTo{c, r, 0, 360}}, true, kFeedCut, "helix-ground"});
  const Extended hr = h.diameterMm / 2;
  d.Add(Path{{c.x + hr, c.y},
             {ArcTo{c, hr, 0, 360}},
             true,
             Stroke{0.25L, Ink::Grey, true},
             "helix-circle"});
  AddCentreCross(d, c, 5);
  const Point feed{c.x + hr, c.y};
  // A diameter of 0 gives the cross alone: it marks the place and leaves the hole's size open.
  AddHole(d, feed, 0, "helix-feed-point");
  AddPartHeading(
      d, 0, -5, h.cup ? "Cup floor: disc" : "Ground plane: disc",
      {"diameter " + Length(h.groundPlaneMm, in) + " (at least 0.75 wavelengths)",
       "the feed's hole " + Length(hr, in) + " off the centre, on the helix's circle (dashed)"});
  return MovedToOrigin(d);
}

Drawing CupWallPart(const HelixTemplateInput& h) {
  Drawing d;
  const bool in = h.inches;
  // The floor's circumference, 314.2 mm for a 100 mm disc. The overlap comes on top of it, so the
  // cut rectangle alone closes the ring.
  const Extended around = kPiExtended * h.groundPlaneMm;
  d.Add(Rect{{0, 0, around, h.cupWallMm}, kFeedCut, false, {}, true, "helix-cup-wall"});
  AddOverlap(d, around, h.cupWallMm, kHelixGuideOverlapMm, "helix-cup-overlap");
  AddPartHeading(d, 0, -5, "Cup wall: strip round the floor",
                 {Length(around, in) + " by " + Length(h.cupWallMm, in) +
                  " (a quarter wavelength high); overlap dashed"});
  return MovedToOrigin(d);
}

}  // namespace

// `inches` is not part of the design and stays false here; a caller who wants inch labels sets it
// afterwards.
HelixTemplateInput HelixTemplateInputOf(const HelixDesign& helix) {
  HelixTemplateInput input;
  input.frequencyGhz = helix.frequencyGhz;
  input.turns = helix.turns;
  input.pitchDeg = helix.pitchDeg;
  input.circumferenceMm = helix.circumferenceMm;
  input.diameterMm = helix.diameterMm;
  input.spacingMm = helix.spacingMm;
  input.groundPlaneMm = helix.groundPlaneMm;
  input.cup = helix.cup;
  input.cupWallMm = helix.cupWallMm;
  return input;
}

Template HelixTemplate(const HelixTemplateInput& h) {
  Template plan;
  const bool in = h.inches;
  plan.inches = in;
  plan.parts.push_back({"winding guide", GuidePart(h), {}});
  plan.parts.push_back({h.cup ? "cup floor" : "ground plane", GroundPart(h), {}});
  if (h.cup) plan.parts.push_back({"cup wall", CupWallPart(h), {}});
  // Needs the finished drawings, since each part's place follows from the heights of those before
  // it.
  StackParts(plan, kGap);
  // The length is turns times spacing, as on the guide, so the two texts agree. The last line is
  // there because a reflection reverses the sense of circular polarisation.
  plan.title = {
      std::string("tarvone ") + TARVONE_VERSION + ": helix feed, 1:1",
      "frequency " + FixedText(h.frequencyGhz, 0, 3, Ties::AwayFromZero) + " GHz, " +
          TurnsText(h.turns) + " turns at " + Degrees(h.pitchDeg),
      "diameter " + Length(h.diameterMm, in) + ", circumference " + Length(h.circumferenceMm, in),
      "turn spacing " + Length(h.spacingMm, in) + ", length " + Length(h.turns * h.spacingMm, in),
      std::string(h.cup ? "cup " : "ground plane ") + Length(h.groundPlaneMm, in) + " across",
      "wind it opposite to the sense wanted from the dish",
  };
  return plan;
}

}  // namespace tarvone::templates
