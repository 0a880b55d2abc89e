// The axial-mode helix as a dish feed, by Kraus's empirical formulas (Antennas, 2nd ed.,
// ch. 7): for a circumference C from 3/4 to 4/3 wavelengths, a pitch angle of 12 to 14
// degrees and more than 3 turns, with C and the turn spacing S = C tan(pitch) in
// wavelengths, the half-power beamwidth is 52 / (C sqrt(N S)) degrees, the first nulls
// 115 / (C sqrt(N S)) apart, the directivity 15 N C^2 S (12 N C^2 S by the later, more
// cautious fit) and the input resistance about 140 C ohm.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "feed/feed_pattern.h"
#include "feed/helix_kraus.h"
#include "feed_design/feed_design_figures.h"
#include "feed_design/feed_design_refusal.h"

namespace tarvone {

// The cup's wall, a quarter wavelength high: it narrows the pattern a little and keeps
// the back lobe down.
inline constexpr Extended kHelixCupWallWavelengths = 0.25L;

struct HelixInputs {
  Extended frequencyGhz = 0;  // 0: the shape alone, in wavelengths (a --feed model)
  std::optional<Extended> turns;
  std::optional<Extended> fdRatio;  // instead: the whole turns that suit this F/D best
  Extended pitchDeg = kHelixDefaultPitchDeg;
  Extended circumferenceWavelengths = kHelixDefaultCircumference;
  bool cup = false;  // a cup instead of a flat ground plane
};

struct HelixDesign {
  Extended frequencyGhz = 0;
  Extended wavelengthMm = 0;  // 0 without a frequency, as every length below
  Extended turns = 0;
  Extended pitchDeg = 0;
  Extended circumferenceWavelengths = 0;
  Extended spacingWavelengths = 0;  // S = C tan(pitch)
  Extended circumferenceMm = 0;
  Extended diameterMm = 0;
  Extended spacingMm = 0;
  Extended axialLengthMm = 0;  // N S
  Extended turnLengthMm = 0;   // sqrt(C^2 + S^2)
  Extended wireLengthMm = 0;   // N turns
  Extended halfPowerBeamwidthDeg = 0;
  Extended firstNullsDeg = 0;
  Extended directivity = 0;       // 15 N C^2 S
  Extended directivityDbi = 0;    // of the above
  Extended directivity12Dbi = 0;  // 12 N C^2 S
  Extended cosExponent = 0;       // power pattern cos^N with the same half-power beamwidth
  Extended impedanceOhm = 0;      // 140 C
  Extended groundPlaneMm = 0;     // at least 0.75 wavelengths across
  bool cup = false;
  Extended cupWallMm = 0;
  FeedPattern pattern = FeedPattern::Cosine(2);
  std::optional<FeedFdFigures> atFd;
  FeedFdFigures best;
  std::vector<std::string> notes;
};

// Limits: the frequency from 0.1 to 50 GHz (or 0: no lengths); 1 to 40 turns; a pitch
// from 5 to 25 degrees (a note outside 12 to 14); C from 0.75 to 1.33 wavelengths; an F/D
// from 0.25 to 1.5.
FeedDesigned<HelixDesign> DesignHelix(const HelixInputs& inputs);

// The sense rule: a reflector reverses the sense of circular polarisation.
extern const char* const kHelixSenseRule;

}  // namespace tarvone
