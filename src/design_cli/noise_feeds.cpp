#include "design_cli/noise_feeds.h"

#include <algorithm>

#include "entry/field_readback.h"
#include "entry/format_value.h"
#include "feed/efficiency_budget.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

std::string Number(Extended value, int decimals) {
  return FixedPointText(value, 0, decimals);
}

// The can's diameter in wavelengths with the largest spillover x taper on this dish, within
// the range that carries TE11 alone: from a little above its cut-off (closer, the guide
// wavelength and the probe's place run away) to TM01's cut-off, as builders make cans. A
// scan in steps of a hundredth of a wavelength, then a finer one about the best.
struct BestCan {
  Extended wavelengths = 0;
  bool atTm01 = false;  // a larger can would do better
};

BestCan BestCanWavelengths(const DishDesign& dish) {
  const Extended lambda = dish.wavelengthM;
  const Extended rim = RimHalfAngle(dish.fdRatio);
  auto efficiency = [&](Extended wavelengths) {
    FeedInputs can;
    can.model = FeedModel::OpenWaveguide;
    can.canDiameterM = wavelengths * lambda;
    return SpilloverTaper(MakeFeed(can, lambda).pattern, rim);
  };
  const Extended least = Te11CutOffWavelengths() * 1.06L;
  const Extended most = Tm01CutOffWavelengths();
  Extended best = least;
  Extended bestValue = efficiency(least);
  auto scan = [&](Extended from, Extended to, Extended step) {
    for (int i = 0; from + i * step <= to; ++i) {
      const Extended w = std::clamp(from + i * step, least, most);
      const Extended value = efficiency(w);
      if (value > bestValue) {
        best = w;
        bestValue = value;
      }
    }
  };
  scan(least, most, 0.01L);
  scan(best - 0.01L, best + 0.01L, 0.001L);
  if (efficiency(most) >= bestValue) return {most, true};
  return {best, false};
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
  // The diameter as the model's text gives it, so that --feed with that text is this row;
  // cut to the tenth of a millimetre below, to stay within the TE11-only range.
  const BestCan best = BestCanWavelengths(dish);
  const std::string mm = Number(Floor(best.wavelengths * dish.wavelengthM * 10000) / 10, 1);
  can.model = "can:" + mm + "mm";
  ConvertDecimalText(mm, can.inputs.canDiameterM);
  can.inputs.canDiameterM /= 1000;
  if (best.atTm01) {
    can.note = "the largest can that carries TE11 alone; a larger one would suit F/D " +
               Number(dish.fdRatio, 3) + " better, but carries TM01 too";
  }
  feeds.push_back(can);
  return feeds;
}

}  // namespace tarvone
