// helix:TURNS[:PITCH], an axial-mode helix one wavelength round, its pattern by Kraus's
// half-power beamwidth.
#include "feed/feed_models.h"
#include "feed/helix_kraus.h"

namespace tarvone {
namespace {

std::string Parse(const std::string& value, const FeedValueReader& read, FeedInputs& inputs) {
  const std::size_t colon = value.find(':');
  inputs.helixTurns = read.Ratio(value.substr(0, colon));
  if (colon != std::string::npos) inputs.helixPitchDeg = read.Ratio(value.substr(colon + 1));
  return HelixLimit(inputs.helixTurns, inputs.helixPitchDeg, kHelixDefaultCircumference);
}

// The wavelength goes unused, as Kraus's formulas take the circumference in wavelengths. Parse's
// limit has to hold first: KrausBeam leaves the exponent at 0 for a beam of 180 degrees or more.
Feed Make(const FeedInputs& inputs, Extended) {
  const HelixBeam beam =
      KrausBeam(inputs.helixTurns, inputs.helixPitchDeg, kHelixDefaultCircumference);
  Feed feed{FeedPattern::Cosine(beam.cosExponent),
            "axial-mode helix (Kraus), " + FeedNumberText(inputs.helixTurns) + " turns at " +
                FeedNumberText(inputs.helixPitchDeg) +
                " degrees, one wavelength round: half-power beamwidth " +
                FixedFormText(beam.halfPowerBeamwidthDeg, 0, 2) +
                " degrees, taken as the power pattern cos^" +
                FixedFormText(beam.cosExponent, 0, 2) + "(theta)",
            beam.cosExponent, HelixNotes(inputs.helixTurns, inputs.helixPitchDeg)};
  return feed;
}

std::optional<FeedShadow> Shadow(const FeedInputs&, const std::function<Extended()>&,
                                 Extended wavelengthM) {
  if (!(wavelengthM > 0)) return std::nullopt;
  // The shadow is in metres, like the wavelength: 0.125 m gives 0.75 x 0.125 = 0.09375 m.
  return FeedShadow{kHelixGroundWavelengths * wavelengthM, "the helix's ground plane"};
}

}  // namespace

FeedModelEntry HelixFeedEntry() {
  return {.model = FeedModel::Helix,
          .name = "helix",
          .syntax = "helix:TURNS[:PITCH]",
          .help = "axial-mode helix (Kraus), pitch 13 degrees unless given",
          .value = FeedValue::Number,
          .parse = Parse,
          .make = Make,
          .ownShadow = Shadow};
}

}  // namespace tarvone
