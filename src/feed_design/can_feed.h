// The coffee-can feed: a round waveguide closed at the back, fed by a quarter-wave probe,
// designed from the frequency and either its inside diameter or the F/D of the dish.
// TE11 cuts off at D = 1.8412 / pi = 0.5861 wavelengths and TM01 at 2.4048 / pi = 0.7655;
// between them the can carries TE11 alone. The guide wavelength is
// lambda_g = lambda / sqrt(1 - (lambda / (1.7063 D))^2), 1.7063 D (pi D / 1.8412) being
// TE11's cut-off wavelength; the probe stands lambda_g / 4 from the back wall, where the
// wave reflected from the wall adds to the one sent forward, and is about lambda / 4 long.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "feed/feed_pattern.h"
#include "feed_design/feed_design_figures.h"
#include "feed_design/feed_design_refusal.h"

namespace tarvone {

// Without a diameter or an F/D, a can 0.70 wavelengths across: in the middle of the
// TE11-only range, the size most builders aim for.
inline constexpr Extended kCanDefaultWavelengths = 0.70L;
// The can's length from the back wall, as a share of the guide wavelength: the probe at
// lambda_g / 4 and half a guide wavelength in front of it for the higher modes the probe
// excites to die away before the mouth.
inline constexpr Extended kCanLengthGuideWavelengths = 0.75L;

struct CanInputs {
  Extended frequencyGhz = 0;
  std::optional<Extended> diameterMm;  // the inside diameter
  std::optional<Extended> fdRatio;     // instead: the can that suits this dish best
};

struct CanDesign {
  Extended frequencyGhz = 0;
  Extended wavelengthMm = 0;
  Extended diameterMm = 0;
  Extended diameterWavelengths = 0;
  Extended te11CutOffMm = 0;  // the smallest can that carries TE11
  Extended tm01CutOffMm = 0;  // from here TM01 travels too
  Extended guideWavelengthMm = 0;
  Extended probeFromBackMm = 0;  // lambda_g / 4
  Extended probeLengthMm = 0;    // lambda / 4
  Extended leastLengthMm = 0;    // 0.75 lambda_g from the back wall
  Extended circumferenceMm = 0;  // pi D, the strip that wraps the can
  FeedPattern pattern = FeedPattern::Cosine(2);
  std::optional<FeedFdFigures> atFd;  // --fd: the budget at the dish's F/D
  FeedFdFigures best;                 // at the F/D that suits the can best
  std::vector<std::string> notes;
};

// Limits: the frequency from 0.1 to 50 GHz; a diameter above the TE11 cut-off and up to
// 10 wavelengths; an F/D from 0.25 to 1.5.
FeedDesigned<CanDesign> DesignCan(const CanInputs& inputs);

// The TE11 guide wavelength of a round guide, lengths in any one unit; D above cut-off.
Extended CanGuideWavelength(Extended wavelength, Extended diameter);

}  // namespace tarvone
