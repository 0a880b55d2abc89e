// The feed a --feed model names, drawn at the dish's focus in --view: the can, the helix
// or the patch designed at the dish's frequency; none for a model that is only a pattern.
#pragma once

#include <optional>

#include "feed/feed_model.h"
#include "template/feed_outline.h"

namespace tarvone {

std::optional<templates::FeedOutline> DrawnFeed(const FeedInputs& feed, Extended frequencyGhz);

}  // namespace tarvone
