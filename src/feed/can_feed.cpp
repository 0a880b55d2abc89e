// can:DIAMETER, an open round waveguide ("coffee can") in its TE11 mode.
#include <algorithm>

#include "feed/feed_model.h"
#include "feed/feed_models.h"
#include "number_text/fixed_text.h"

namespace tarvone {
namespace {

constexpr Extended kSpeedOfLight = 299792458.0L;  // m/s
// A can ten wavelengths across beams some 6 degrees, far inside any dish's rim; far
// larger ones (a length in the wrong unit) took minutes to integrate.
constexpr Extended kMostCanWavelengths = 10;

std::string Parse(const std::string& value, const FeedValueReader& read, FeedInputs& inputs) {
  inputs.canDiameterM = read.LengthMm(value) / 1000;
  return "";
}

Feed Make(const FeedInputs& inputs, Extended wavelengthM) {
  const Extended across = inputs.canDiameterM / wavelengthM;
  Feed feed{FeedPattern::OpenWaveguide(across),
            "open round waveguide (coffee can) " + FixedText(across, 0, 3, Ties::ToEven) +
                " wavelengths across, TE11 mode, no flange, reflection ignored",
            std::nullopt,
            {}};
  if (across > Tm01CutOffWavelengths()) {
    feed.notes.push_back("the can is above the TM01 cut-off (" +
                         FixedText(Tm01CutOffWavelengths(), 0, 3, Ties::ToEven) +
                         " wavelengths across): a TM01 mode it may carry is not in "
                         "this pattern");
  }
  return feed;
}

std::optional<FeedShadow> Shadow(const FeedInputs& inputs, const std::function<Extended()>&,
                                 Extended) {
  return FeedShadow{inputs.canDiameterM, "the can's diameter"};
}

// The can must carry TE11 at this wavelength, and be no more than kMostCanWavelengths
// across.
std::optional<FeedLimit> LimitAt(const FeedInputs& inputs, Extended wavelength) {
  const Extended ghz = kSpeedOfLight / wavelength / 1e9L;
  const Extended least = Te11CutOffWavelengths();
  if (!(inputs.canDiameterM / wavelength > least)) {
    return FeedLimit{"is not above the TE11 cut-off, " + FixedText(least, 0, 3, Ties::ToEven) +
                         " wavelengths across",
                     " (" + FixedText(least * wavelength * 1000, 0, 2, Ties::ToEven) + " mm at " +
                         FixedText(ghz, 0, 3, Ties::ToEven) +
                         " GHz): no wave travels in a smaller can"};
  }
  if (inputs.canDiameterM / wavelength > kMostCanWavelengths) {
    return FeedLimit{
        "is above " + FixedText(kMostCanWavelengths, 0, 0, Ties::ToEven) + " wavelengths across",
        " (" + FixedText(kMostCanWavelengths * wavelength * 1000, 0, 1, Ties::ToEven) + " mm at " +
            FixedText(ghz, 0, 3, Ties::ToEven) + " GHz): a can that large is no feed for a dish"};
  }
  return std::nullopt;
}

// The can with the most spillover x taper at this F/D within the range that carries TE11
// alone, as builders make cans: from a little above its cut-off (closer, the guide
// wavelength and the probe's place run away) to TM01's cut-off. A scan in hundredths of a
// wavelength, then in thousandths about the best; the diameter to the tenth of a
// millimetre below, as --feed can:DIAMETER takes it back.
FeedChoice BestForDish(Extended fdRatio, Extended wavelengthM) {
  const Extended rim = RimHalfAngle(fdRatio);
  const auto product = [&](Extended wavelengths) {
    return SpilloverTaper(FeedPattern::OpenWaveguide(wavelengths), rim);
  };
  const Extended least = Te11CutOffWavelengths() * 1.06L;
  const Extended most = Tm01CutOffWavelengths();
  Extended best = least;
  Extended bestValue = product(least);
  const auto scan = [&](Extended from, Extended to, Extended step) {
    for (int i = 0; from + i * step <= to; ++i) {
      const Extended across = std::clamp(from + i * step, least, most);
      const Extended value = product(across);
      if (value > bestValue) {
        best = across;
        bestValue = value;
      }
    }
  };
  scan(least, most, 0.01L);
  scan(best - 0.01L, best + 0.01L, 0.001L);
  FeedChoice choice;
  if (product(most) >= bestValue) {
    best = most;
    choice.note = "the largest can that carries TE11 alone; a larger one would suit F/D " +
                  FixedText(fdRatio, 0, 3, Ties::ToEven) + " better, but carries TM01 too";
  }
  const Extended mm = Floor(best * wavelengthM * 10000) / 10;
  choice.inputs.model = FeedModel::OpenWaveguide;
  choice.inputs.canDiameterM = mm / 1000;
  choice.text = "can:" + FixedText(mm, 0, 1, Ties::ToEven) + "mm";
  return choice;
}

}  // namespace

FeedModelEntry CanFeedEntry() {
  return {.model = FeedModel::OpenWaveguide,
          .name = "can",
          .syntax = "can:DIAMETER",
          .help = "open round waveguide, TE11",
          .value = FeedValue::Number,
          .parse = Parse,
          .make = Make,
          .ownShadow = Shadow,
          .needsFrequency = "the can's pattern is set by its diameter in wavelengths",
          .limitAt = LimitAt,
          .bestForDish = BestForDish};
}

}  // namespace tarvone
