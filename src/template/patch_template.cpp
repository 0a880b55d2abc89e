/*
 * Draws the two flat pieces of a patch feed, the patch and its ground plane, and gathers them with
 * title lines into one template. PatchTemplateInputOf copies the design's measures and puts its
 * substrate into words; PatchTemplate then draws each part in coordinates of its own and has
 * StackParts arrange them. Both parts take the feed point and the size of its cross from the same
 * helpers, so the cross marks the same spot of the patch in each. Without a feed distance the
 * cross is left out and the wording changes.
 */
#include "template/patch_template.h"

#include <algorithm>

#include "number_text/fixed_text.h"
#include "template/feed_part_marks.h"

namespace tarvone::templates {

namespace {

constexpr Extended kGap = 15;

std::string SubstrateText(const PatchDesign& p) {
  const std::string height = Mm(p.heightMm) + " mm";
  switch (p.substrate.kind) {
    case SubstrateKind::Air:
      return "air, " + height + " over the ground plane";
    // The 4.4 is fixed text, not read from the substrate's permittivity, so a change of that value
    // must be made here too.
    case SubstrateKind::Fr4:
      return "FR4 (er 4.4), " + height;
    case SubstrateKind::Other:
      break;
  }
  return "er " + FixedText(p.substrate.permittivity, 0, 2, Ties::AwayFromZero) + ", " + height;
}

// The feed point, centred across W, at its distance from the upper radiating edge; or
// none, when no point inside gives 50 ohm.
std::optional<Point> FeedPoint(const PatchTemplateInput& p, Point corner) {
  // `corner` is the patch's upper left corner in the part being drawn: with corner (10, 10), W 40
  // and a feed distance of 12 the point is (30, 22).
  if (!p.feedFromEdgeMm) return std::nullopt;
  return Point{corner.x + p.widthMm / 2, corner.y + *p.feedFromEdgeMm};
}

// The feed point's cross, 3 mm each way, within a small patch.
Extended FeedCrossArm(const PatchTemplateInput& p) {
  // A patch 10 mm wide and 20 mm long gets arms of min(3, 2, 4) = 2 mm.
  return std::min<Extended>({3, p.widthMm / 5, p.lengthMm / 5});
}

Drawing PatchPart(const PatchTemplateInput& p) {
  Drawing d;
  const bool in = p.inches;
  d.Add(Rect{{0, 0, p.widthMm, p.lengthMm}, kFeedCut, false, {}, true, "patch"});
  d.Label({p.widthMm / 2, -2}, "radiating edge  (W " + Length(p.widthMm, in) + ")", 3.0L,
          Align::Middle);
  d.Label({p.widthMm / 2, p.lengthMm + 4.5L}, "radiating edge", 3.0L, Align::Middle);
  // Level, on the right: clear of the edges' labels above and below even a small patch.
  d.Label({p.widthMm + 2, p.lengthMm / 2 + 1.1L}, "L " + Length(p.lengthMm, in), 3.0L);
  if (const auto feed = FeedPoint(p, {0, 0})) AddCentreCross(d, *feed, FeedCrossArm(p));
  // Starts higher than the ground plane's heading (-8 against -5), since the upper edge's label
  // already stands above the patch at -2.
  AddPartHeading(d, 0, -8, "Patch: rectangle",
                 {"W " + Length(p.widthMm, in) + " across the radiating edges, L " +
                      Length(p.lengthMm, in) + " between them",
                  p.feedFromEdgeMm ? "the cross the feed point (50 ohm), on the centre line " +
                                         Length(*p.feedFromEdgeMm, in) + " from an edge"
                                   : std::string("no 50 ohm point inside: feed at an edge "
                                                 "through a matching section")});
  // The heading and the upper label lie at negative y, so the move comes last, when everything is
  // in the drawing.
  return MovedToOrigin(d);
}

Drawing GroundPart(const PatchTemplateInput& p) {
  Drawing d;
  const bool in = p.inches;
  d.Add(Rect{{0, 0, p.groundWidthMm, p.groundLengthMm}, kFeedCut, false, {}, true, "patch-ground"});
  // Half the difference on each side centres the patch: a ground 100 mm wide under a patch of 60
  // puts the corner at x = 20.
  const Point corner{(p.groundWidthMm - p.widthMm) / 2, (p.groundLengthMm - p.lengthMm) / 2};
  d.Add(Rect{{corner.x, corner.y, corner.x + p.widthMm, corner.y + p.lengthMm},
             Stroke{0.25L, Ink::Grey, true},
             false,
             {},
             true,
             "patch-place"});
  if (const auto feed = FeedPoint(p, corner)) AddCentreCross(d, *feed, FeedCrossArm(p));
  // The "3 h" is wording only; the ground's size comes from the input and is not compared with it
  // here.
  AddPartHeading(d, 0, -5, "Ground plane: rectangle",
                 {Length(p.groundWidthMm, in) + " by " + Length(p.groundLengthMm, in) +
                      " (the patch and 3 h beyond each side)",
                  p.feedFromEdgeMm ? std::string("the patch's place dashed, centred; the cross "
                                                 "the feed's hole")
                                   : std::string("the patch's place dashed, centred")});
  return MovedToOrigin(d);
}

}  // namespace

// `inches` is not part of the design and stays false; a caller who wants inch labels sets it
// afterwards.
PatchTemplateInput PatchTemplateInputOf(const PatchDesign& patch) {
  PatchTemplateInput input;
  input.frequencyGhz = patch.frequencyGhz;
  input.substrate = SubstrateText(patch);
  input.widthMm = patch.widthMm;
  input.lengthMm = patch.lengthMm;
  input.feedFromEdgeMm = patch.feedFromEdgeMm;
  input.groundWidthMm = patch.groundWidthMm;
  input.groundLengthMm = patch.groundLengthMm;
  return input;
}

Template PatchTemplate(const PatchTemplateInput& p) {
  Template plan;
  const bool in = p.inches;
  plan.inches = in;
  plan.parts.push_back({"patch", PatchPart(p), {}});
  plan.parts.push_back({"ground plane", GroundPart(p), {}});
  // Runs after both parts are in the plan, since it arranges those it finds there.
  StackParts(plan, kGap);
  plan.title = {
      std::string("tarvone ") + TARVONE_VERSION + ": patch feed, 1:1",
      "frequency " + FixedText(p.frequencyGhz, 0, 3, Ties::AwayFromZero) + " GHz, " + p.substrate,
      "patch W " + Length(p.widthMm, in) + " by L " + Length(p.lengthMm, in),
      "ground plane " + Length(p.groundWidthMm, in) + " by " + Length(p.groundLengthMm, in),
      p.feedFromEdgeMm ? "50 ohm feed " + Length(*p.feedFromEdgeMm, in) + " from a radiating edge"
                       : std::string("no 50 ohm point inside the patch"),
  };
  return plan;
}

}  // namespace tarvone::templates
