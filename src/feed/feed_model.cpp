/*
 * Makes a feed from its inputs and works out its budget on a dish, taking what differs between
 * models from their table entries. FeedBudgetOn settles the shadow before it calls ComputeBudget,
 * which needs it for the blockage. The searches for the best F/D and N are not given the shadow.
 */
#include "feed/feed_model.h"

#include "feed/bessel.h"

namespace tarvone {

Extended Te11CutOffWavelengths() {
  return kTe11CutOff / kPiExtended;
}
Extended Tm01CutOffWavelengths() {
  return kTm01CutOff / kPiExtended;
}

Feed MakeFeed(const FeedInputs& inputs, Extended wavelengthM) {
  return FeedModelOf(inputs.model).make(inputs, wavelengthM);
}

FeedShadow ChooseShadow(const FeedInputs& inputs, const std::function<Extended()>& hornM,
                        Extended diameterM, Extended wavelengthM) {
  FeedShadow shadow;
  const FeedModelEntry& model = FeedModelOf(inputs.model);
  if (inputs.shadowM) {
    shadow = {*inputs.shadowM, "given"};
  } else if (model.ownShadow) {
    if (auto own = model.ownShadow(inputs, hornM, wavelengthM)) shadow = *own;
  }
  // The negated tests also catch a NaN diameter. A dish of unknown diameter drops even a given
  // shadow.
  if (!(diameterM > 0) || !(shadow.diameterM > 0)) shadow = {0, "none"};
  return shadow;
}

FeedShadow ChooseShadow(const FeedInputs& inputs, Extended hornM, Extended diameterM,
                        Extended wavelengthM) {
  return ChooseShadow(
      inputs, [hornM] { return hornM; }, diameterM, wavelengthM);
}

FeedBudgetResult FeedBudgetOn(const Feed& feed, const FeedInputs& inputs, BudgetDish dish) {
  FeedBudgetResult result;
  const FeedShadow shadow = ChooseShadow(inputs, dish.shadowM, dish.diameterM, dish.wavelengthM);
  // Until here dish.shadowM held the horn's diameter; left in place, it would count as blockage
  // for models that have no horn.
  dish.shadowM = shadow.diameterM;
  result.shadowM = shadow.diameterM;
  result.shadowSource = shadow.source;
  result.budget = ComputeBudget(feed.pattern, dish);
  result.bestFd = BestFd(feed.pattern);
  if (FeedModelOf(inputs.model).searchesExponent) {
    result.bestExponent = BestCosineExponent(dish.fd);
    result.bestExponentBeamwidthDeg = BeamwidthForExponent(result.bestExponent->value);
  }
  return result;
}

}  // namespace tarvone
