// cos:N, the power pattern cos^N(theta) up to 90 degrees.
#include "feed/feed_model.h"
#include "feed/feed_models.h"
#include "number_text/fixed_text.h"

namespace tarvone {
namespace {

std::string Parse(const std::string& value, const FeedValueReader& read, FeedInputs& inputs) {
  inputs.exponent = read.Ratio(value);
  if (!(inputs.exponent > 0)) {
    return "N " + FeedNumberText(inputs.exponent) +
           " is not above 0 (the power pattern cos^N needs N above 0)";
  }
  // As narrow as bw10 may be, no narrower: far beyond, the taper's integral is lost.
  const Extended most = ExponentForBeamwidth(kLeastBeamwidthDeg);
  if (inputs.exponent > most) {
    return "N " + FeedNumberText(inputs.exponent) + " is above " +
           FixedText(most, 0, 2, Ties::ToEven) +
           " (a -10 dB beamwidth under 10 degrees, the narrowest)";
  }
  return "";
}

Feed Make(const FeedInputs& inputs, Extended) {
  return {FeedPattern::Cosine(inputs.exponent),
          "power pattern cos^" + GeneralFormText(inputs.exponent, 6) + "(theta) to 90 degrees",
          inputs.exponent,
          {}};
}

// The N with the most spillover x taper at this F/D, to two decimals as --feed cos:N
// takes it back.
FeedChoice BestForDish(Extended fdRatio, Extended) {
  FeedChoice choice;
  choice.inputs.model = FeedModel::Cosine;
  const Extended hundredths = Round(BestCosineExponent(fdRatio).value * 100);
  choice.inputs.exponent = hundredths / 100;
  choice.text = "cos:" + FixedText(choice.inputs.exponent, 0, 2, Ties::ToEven);
  return choice;
}

}  // namespace

FeedModelEntry CosineFeedEntry() {
  return {.model = FeedModel::Cosine,
          .name = "cos",
          .syntax = "cos:N",
          .help = "power pattern cos^N",
          .value = FeedValue::Number,
          .parse = Parse,
          .make = Make,
          .searchesExponent = true,
          .bestForDish = BestForDish};
}

}  // namespace tarvone
