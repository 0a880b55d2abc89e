// can:DIAMETER, an open round waveguide ("coffee can") in its TE11 mode.
#include "feed/feed_model.h"
#include "feed/feed_models.h"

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
            "open round waveguide (coffee can) " + FixedFormText(across, 0, 3) +
                " wavelengths across, TE11 mode, no flange, reflection ignored",
            std::nullopt,
            {}};
  if (across > Tm01CutOffWavelengths()) {
    feed.notes.push_back("the can is above the TM01 cut-off (" +
                         FixedFormText(Tm01CutOffWavelengths(), 0, 3) +
                         " wavelengths across): a TM01 mode it may carry is not in "
                         "this pattern");
  }
  return feed;
}

std::optional<FeedShadow> Shadow(const FeedInputs& inputs, const std::function<Extended()>&) {
  return FeedShadow{inputs.canDiameterM, "the can's diameter"};
}

// The can must carry TE11 at this wavelength, and be no more than kMostCanWavelengths
// across.
std::optional<FeedLimit> LimitAt(const FeedInputs& inputs, Extended wavelength) {
  const Extended ghz = kSpeedOfLight / wavelength / 1e9L;
  const Extended least = Te11CutOffWavelengths();
  if (!(inputs.canDiameterM / wavelength > least)) {
    return FeedLimit{
        "is not above the TE11 cut-off, " + FixedFormText(least, 0, 3) + " wavelengths across",
        " (" + FixedFormText(least * wavelength * 1000, 0, 2) + " mm at " +
            FixedFormText(ghz, 0, 3) + " GHz): no wave travels in a smaller can"};
  }
  if (inputs.canDiameterM / wavelength > kMostCanWavelengths) {
    return FeedLimit{"is above " + FixedFormText(kMostCanWavelengths, 0, 0) + " wavelengths across",
                     " (" + FixedFormText(kMostCanWavelengths * wavelength * 1000, 0, 1) +
                         " mm at " + FixedFormText(ghz, 0, 3) +
                         " GHz): a can that large is no feed for a dish"};
  }
  return std::nullopt;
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
          .limitAt = LimitAt};
}

}  // namespace tarvone
