// w2imu, the published dual-mode horn taken as a cos^N feed; its shadow is the dish's horn.
#include "feed/feed_model.h"
#include "feed/feed_models.h"
#include "number_text/fixed_text.h"

namespace tarvone {
namespace {

Feed Make(const FeedInputs&, Extended) {
  const Extended n = ExponentForBeamwidth(kW2imuBeamwidthDeg);
  return {FeedPattern::Cosine(n),
          "the W2IMU dual-mode horn as published: -10 dB at 54 degrees off the axis, "
          "taken as the power pattern cos^" +
              FixedText(n, 0, 2, Ties::ToEven) + "(theta)",
          n,
          {}};
}

std::optional<FeedShadow> Shadow(const FeedInputs&, const std::function<Extended()>& hornM,
                                 Extended) {
  return FeedShadow{hornM(), "the horn's diameter"};
}

// The horn as published: nothing to choose.
FeedChoice AsPublished(Extended, Extended) {
  FeedChoice choice;
  choice.inputs.model = FeedModel::W2imu;
  choice.text = "w2imu";
  return choice;
}

}  // namespace

FeedModelEntry W2imuFeedEntry() {
  return {.model = FeedModel::W2imu,
          .name = "w2imu",
          .syntax = "w2imu",
          .help = "the published horn",
          .make = Make,
          .ownShadow = Shadow,
          .bestForDish = AsPublished};
}

}  // namespace tarvone
