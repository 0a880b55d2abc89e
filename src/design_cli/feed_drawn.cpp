/*
 * Picks the designer that belongs to the feed's model, runs it at the given frequency and hands a
 * successful design to the matching outline builder. A refused design and a model with no designer
 * here both end in an empty result, so a caller can't tell the two apart and gets no reason.
 */
#include "design_cli/feed_drawn.h"

#include <variant>

#include "feed_design/can_feed.h"
#include "feed_design/helix_feed.h"
#include "feed_design/patch_feed.h"

namespace tarvone {

std::optional<templates::FeedOutline> DrawnFeed(const FeedInputs& feed, Extended frequencyGhz) {
  if (feed.model == FeedModel::OpenWaveguide) {
    // The feed inputs hold the can's diameter in metres while the designer is given millimetres,
    // so 0.1 m goes in as 100.
    const auto can = DesignCan({frequencyGhz, feed.canDiameterM * 1000, std::nullopt});
    if (const auto* designed = std::get_if<CanDesign>(&can))
      return templates::CanOutline(*designed);
  } else if (feed.model == FeedModel::Helix) {
    HelixInputs inputs;
    inputs.frequencyGhz = frequencyGhz;
    inputs.turns = feed.helixTurns;
    inputs.pitchDeg = feed.helixPitchDeg;
    const auto helix = DesignHelix(inputs);
    if (const auto* designed = std::get_if<HelixDesign>(&helix)) {
      return templates::HelixOutline(*designed);
    }
  } else if (feed.model == FeedModel::Patch) {
    const auto patch = DesignPatch({frequencyGhz, feed.patchSubstrate});
    if (const auto* designed = std::get_if<PatchDesign>(&patch)) {
      return templates::PatchOutline(*designed);
    }
  }
  return std::nullopt;
}

}  // namespace tarvone
