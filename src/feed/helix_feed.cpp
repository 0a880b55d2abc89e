// helix:TURNS[:PITCH], an axial-mode helix one wavelength round, its pattern by Kraus's
// half-power beamwidth.
#include "feed/feed_model.h"
#include "feed/feed_models.h"
#include "feed/helix_kraus.h"
#include "number_text/fixed_text.h"

namespace tarvone {
namespace {

std::string Parse(const std::string& value, const FeedValueReader& read, FeedInputs& inputs) {
  const std::size_t colon = value.find(':');
  inputs.helixTurns = read.Ratio(value.substr(0, colon));
  if (colon != std::string::npos) inputs.helixPitchDeg = read.Ratio(value.substr(colon + 1));
  return HelixLimit(inputs.helixTurns, inputs.helixPitchDeg, kHelixDefaultCircumference);
}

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
  return FeedShadow{kHelixGroundWavelengths * wavelengthM, "the helix's ground plane"};
}

// The whole number of turns at 13 degrees whose pattern gives this F/D the largest
// spillover x taper, as tarvone helix --fd chooses them.
FeedChoice BestForDish(Extended fdRatio, Extended) {
  const Extended rim = RimHalfAngle(fdRatio);
  int best = static_cast<int>(kHelixLeastTurns);
  Extended bestValue = -1;
  for (int n = static_cast<int>(kHelixLeastTurns); n <= static_cast<int>(kHelixMostTurns); ++n) {
    const HelixBeam beam = KrausBeam(n, kHelixDefaultPitchDeg, kHelixDefaultCircumference);
    if (!(beam.halfPowerBeamwidthDeg < kHelixWidestBeamwidthDeg)) continue;
    const Extended value = SpilloverTaper(FeedPattern::Cosine(beam.cosExponent, true), rim);
    if (value > bestValue) bestValue = value, best = n;
  }
  FeedChoice choice;
  choice.inputs.model = FeedModel::Helix;
  choice.inputs.helixTurns = best;
  choice.inputs.helixPitchDeg = kHelixDefaultPitchDeg;
  choice.text = "helix:" + std::to_string(best);
  if (best == static_cast<int>(kHelixMostTurns) || best == static_cast<int>(kHelixLeastTurns)) {
    choice.note = "F/D " + FixedText(fdRatio, 0, 3, Ties::ToEven) + " would be suited better by " +
                  (best == static_cast<int>(kHelixMostTurns) ? "more" : "fewer") +
                  " turns than a helix may have";
  }
  return choice;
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
          .ownShadow = Shadow,
          .bestForDish = BestForDish};
}

}  // namespace tarvone
