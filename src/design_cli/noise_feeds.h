// The feed models --compare-feeds puts on a dish: every model of the feed table that can
// be set to suit a dish, each as it suits this one best.
#pragma once

#include <vector>

#include "design/dish_design.h"
#include "feed/feed_models.h"

namespace tarvone {

std::vector<FeedChoice> FeedsForComparison(const DishDesign& dish);

}  // namespace tarvone
