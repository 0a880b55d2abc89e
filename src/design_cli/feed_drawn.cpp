#include "design_cli/feed_drawn.h"

#include <variant>

#include "feed_design/can_feed.h"

namespace tarvone {

std::optional<templates::FeedOutline> DrawnFeed(const FeedInputs& feed, Extended frequencyGhz) {
  if (feed.model == FeedModel::OpenWaveguide) {
    const auto can = DesignCan({frequencyGhz, feed.canDiameterM * 1000, std::nullopt});
    if (const auto* designed = std::get_if<CanDesign>(&can))
      return templates::CanOutline(*designed);
  }
  return std::nullopt;
}

}  // namespace tarvone
