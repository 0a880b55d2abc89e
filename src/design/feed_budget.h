// A feed on a dish as one system: the efficiency budget of a feed model on a designed
// dish, at the dish's F/D, diameter, frequency and surface error; and a feed on its own
// against a row of F/D ratios, for choosing a dish to suit a feed one already has.
#pragma once

#include <optional>
#include <vector>

#include "design/dish_design.h"
#include "design/refusal.h"
#include "feed/feed_model.h"

namespace tarvone {

struct FeedBudgetDesign {
  Feed feed;
  FeedBudgetResult result;
};

// The shadow is --blockage's, else the model's own: for w2imu the diameter B of the
// dish's horn, for can the can's diameter. Refused: a can below the TE11 cut-off at the
// dish's frequency, a pattern that ends before the rim, a shadow not smaller than the dish.
Designed<FeedBudgetDesign> FeedBudget(const DishDesign& dish, const FeedInputs& inputs);

struct FeedTableInputs {
  FeedInputs feed;
  std::vector<Extended> fdRatios;        // at least one, each above 0
  std::optional<Extended> frequencyGhz;  // needed for can; w2imu's shadow needs it too
  std::optional<Extended> diameterM;     // needed for any blockage
};

struct FeedTableRow {
  Extended fdRatio = 0;
  EfficiencyBudget budget;
};

struct FeedTable {
  Feed feed;
  std::vector<FeedTableRow> rows;
  BestFit bestFd;
  Extended shadowM = 0;
  std::string shadowSource;
  std::optional<Extended> wavelengthM;
};

Designed<FeedTable> DesignFeedTable(const FeedTableInputs& inputs);

}  // namespace tarvone
