#include "design_cli/noise_feeds.h"

#include "entry/field_readback.h"
#include "entry/format_value.h"
#include "feed/efficiency_budget.h"

namespace tarvone {

namespace {

std::string Number(Extended value, int decimals) {
  return FixedPointText(value, 0, decimals);
}

// The can's diameter in wavelengths with the largest spillover x taper on this dish: a
// scan from just above the TE11 cut-off to two wavelengths, then a finer one about the best.
Extended BestCanWavelengths(const DishDesign& dish) {
  const Extended lambda = dish.wavelengthM;
  const Extended rim = RimHalfAngle(dish.fdRatio);
  auto efficiency = [&](Extended wavelengths) {
    FeedInputs can;
    can.model = FeedModel::OpenWaveguide;
    can.canDiameterM = wavelengths * lambda;
    const Feed feed = MakeFeed(can, lambda);
    if (rim > feed.pattern.EndAngle()) return Extended{0};
    return SpilloverTaper(feed.pattern, rim);
  };
  Extended best = 0;
  Extended bestValue = -1;
  auto scan = [&](Extended from, Extended to, Extended step) {
    for (int i = 0; from + i * step <= to + 1e-9L; ++i) {
      const Extended w = from + i * step;
      if (w <= Te11CutOffWavelengths() * 1.01L) continue;
      const Extended value = efficiency(w);
      if (value > bestValue) {
        best = w;
        bestValue = value;
      }
    }
  };
  scan(0.6L, 2.0L, 0.05L);
  scan(best - 0.05L, best + 0.05L, 0.005L);
  return best;
}

}  // namespace

std::vector<FeedCandidate> FeedsForComparison(const DishDesign& dish) {
  std::vector<FeedCandidate> feeds;
  FeedCandidate cosine;
  cosine.inputs.model = FeedModel::Cosine;
  const std::string n = Number(BestCosineExponent(dish.fdRatio).value, 2);
  cosine.model = "cos:" + n;
  ConvertDecimalText(n, cosine.inputs.exponent);
  feeds.push_back(cosine);
  FeedCandidate horn;
  horn.inputs.model = FeedModel::W2imu;
  horn.model = "w2imu";
  feeds.push_back(horn);
  FeedCandidate can;
  can.inputs.model = FeedModel::OpenWaveguide;
  // The diameter as the model's text gives it, so that --feed with that text is this row.
  const std::string mm = Number(BestCanWavelengths(dish) * dish.wavelengthM * 1000, 1);
  can.model = "can:" + mm + "mm";
  ConvertDecimalText(mm, can.inputs.canDiameterM);
  can.inputs.canDiameterM /= 1000;
  feeds.push_back(can);
  return feeds;
}

}  // namespace tarvone
