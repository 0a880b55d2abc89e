// The feed models --compare-feeds puts on a dish, each at what suits this dish best.
#pragma once

#include <string>
#include <vector>

#include "design/dish_design.h"
#include "feed/feed_model.h"

namespace tarvone {

struct FeedCandidate {
  std::string model;  // as --feed would take it
  FeedInputs inputs;
};

std::vector<FeedCandidate> FeedsForComparison(const DishDesign& dish);

}  // namespace tarvone
