#include "feed/feed_model.h"

#include "feed/bessel.h"
#include "numeric/extended_math.h"

namespace tarvone {
namespace {

std::string Fixed(Extended value, int decimals) {
  return FixedFormText(value, 0, decimals);
}

std::string Shortest(Extended value) {
  return GeneralFormText(value, 6);
}

}  // namespace

Extended Te11CutOffWavelengths() {
  return kTe11CutOff / kPiExtended;
}
Extended Tm01CutOffWavelengths() {
  return kTm01CutOff / kPiExtended;
}

Feed MakeFeed(const FeedInputs& inputs, Extended wavelengthM) {
  switch (inputs.model) {
    case FeedModel::Cosine:
      return {FeedPattern::Cosine(inputs.exponent),
              "power pattern cos^" + Shortest(inputs.exponent) + "(theta) to 90 degrees",
              inputs.exponent,
              {}};
    case FeedModel::Beamwidth: {
      const Extended n = ExponentForBeamwidth(inputs.beamwidthDeg);
      return {FeedPattern::Cosine(n),
              "power pattern cos^" + Fixed(n, 3) + "(theta), -10 dB at " +
                  Shortest(inputs.beamwidthDeg / 2) + " degrees off the axis",
              n,
              {}};
    }
    case FeedModel::W2imu: {
      const Extended n = ExponentForBeamwidth(kW2imuBeamwidthDeg);
      return {FeedPattern::Cosine(n),
              "the W2IMU dual-mode horn as published: -10 dB at 54 degrees off the axis, "
              "taken as the power pattern cos^" +
                  Fixed(n, 2) + "(theta)",
              n,
              {}};
    }
    case FeedModel::OpenWaveguide: {
      const Extended across = inputs.canDiameterM / wavelengthM;
      Feed feed{FeedPattern::OpenWaveguide(across),
                "open round waveguide (coffee can) " + Fixed(across, 3) +
                    " wavelengths across, TE11 mode, no flange, reflection ignored",
                std::nullopt,
                {}};
      if (across > Tm01CutOffWavelengths()) {
        feed.notes.push_back("the can is above the TM01 cut-off (" +
                             Fixed(Tm01CutOffWavelengths(), 3) +
                             " wavelengths across): a TM01 mode it may carry is not in "
                             "this pattern");
      }
      return feed;
    }
    case FeedModel::Pattern: {
      const Extended end = inputs.pattern.back().angleDeg;
      Feed feed{FeedPattern::Measured(inputs.pattern),
                std::string("measured pattern, ") +
                    (inputs.patternTwoPlanes ? "E- and H-plane" : "one plane for both") +
                    ", levels interpolated in dB",
                std::nullopt,
                {}};
      feed.notes.push_back("the pattern is given up to " + Shortest(end) +
                           " degrees; no power is taken beyond");
      return feed;
    }
  }
  return {FeedPattern::Cosine(2), "", std::nullopt, {}};
}

FeedShadow ChooseShadow(const FeedInputs& inputs, Extended hornM, Extended diameterM) {
  FeedShadow shadow;
  if (inputs.shadowM) {
    shadow = {*inputs.shadowM, "given"};
  } else if (inputs.model == FeedModel::OpenWaveguide) {
    shadow = {inputs.canDiameterM, "the can's diameter"};
  } else if (inputs.model == FeedModel::W2imu) {
    shadow = {hornM, "the horn's diameter"};
  }
  if (!(diameterM > 0) || !(shadow.diameterM > 0)) shadow = {0, "none"};
  return shadow;
}

FeedBudgetResult FeedBudgetOn(const Feed& feed, const FeedInputs& inputs, BudgetDish dish) {
  FeedBudgetResult result;
  const FeedShadow shadow = ChooseShadow(inputs, dish.shadowM, dish.diameterM);
  dish.shadowM = shadow.diameterM;
  result.shadowM = shadow.diameterM;
  result.shadowSource = shadow.source;
  result.budget = ComputeBudget(feed.pattern, dish);
  result.bestFd = BestFd(feed.pattern);
  if (inputs.model == FeedModel::Cosine || inputs.model == FeedModel::Beamwidth) {
    result.bestExponent = BestCosineExponent(dish.fd);
    result.bestExponentBeamwidthDeg = BeamwidthForExponent(result.bestExponent->value);
  }
  return result;
}

}  // namespace tarvone
