/*
 * Asks each feed model that has a bestForDish function for its setting at the dish's F/D and
 * wavelength, in table order.
 */
#include "design_cli/noise_feeds.h"

namespace tarvone {

std::vector<FeedChoice> FeedsForComparison(const DishDesign& dish) {
  std::vector<FeedChoice> feeds;
  for (const FeedModelEntry& model : FeedModels()) {
    if (model.bestForDish != nullptr) {
      feeds.push_back(model.bestForDish(dish.fdRatio, dish.wavelengthM));
    }
  }
  return feeds;
}

}  // namespace tarvone
