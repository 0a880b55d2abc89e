// The rectangular patch, linearly polarised, by the transmission-line model (Balanis,
// Antenna Theory, 3rd ed., 14.2.1): the width W = c / (2 f) sqrt(2 / (er + 1)), the
// effective permittivity e_eff = (er + 1) / 2 + (er - 1) / 2 (1 + 12 h / W)^-1/2, the
// length extension dL = 0.412 h (e_eff + 0.3) (W/h + 0.264) / ((e_eff - 0.258) (W/h +
// 0.8)) and the length L = lambda / (2 sqrt e_eff) - 2 dL; its edge resistance
// 1 / (2 (G1 + G12)) from the radiating slots' conductances, and the 50 ohm feed point
// where R_edge cos^2(pi y / L) is 50 ohm. The pattern is the cavity model's (14.2.2), two
// slots L + 2 dL apart on an infinite ground plane, nothing behind it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "feed/feed_pattern.h"
#include "feed/patch_line_model.h"
#include "feed_design/feed_design_figures.h"
#include "feed_design/feed_design_refusal.h"

namespace tarvone {

inline constexpr Extended kPatchFeedOhm = 50;
// FR4's loss tangent (about 0.02) costs a receive feed too much noise above about 2.4 GHz.
inline constexpr Extended kFr4HighestGoodGhz = 2.4L;

struct PatchInputs {
  Extended frequencyGhz = 0;
  Substrate substrate;
};

struct PatchDesign {
  Extended frequencyGhz = 0;
  Extended wavelengthMm = 0;
  Substrate substrate;
  Extended heightMm = 0;
  Extended widthMm = 0;   // W, across the radiating edges
  Extended lengthMm = 0;  // L, between them: the resonant length
  Extended effectivePermittivity = 0;
  Extended lengthExtensionMm = 0;  // dL at each radiating edge
  Extended edgeResistanceOhm = 0;
  std::optional<Extended> feedFromEdgeMm;  // the 50 ohm point along L, from a radiating edge
  Extended groundWidthMm = 0;              // W + 6 h
  Extended groundLengthMm = 0;             // L + 6 h
  Extended groundShadowMm = 0;             // the circle of the ground plane's area
  std::optional<Extended> eTenDbWidthDeg;  // none: not 10 dB down within 90 degrees
  std::optional<Extended> hTenDbWidthDeg;
  Extended cosExponent = 0;  // power pattern cos^N with the same directivity
  FeedPattern pattern = FeedPattern::Cosine(2);
  FeedFdFigures best;
  std::vector<std::string> notes;
};

// Limits: the frequency from 0.1 to 50 GHz; a permittivity from 1 to 30; a height above
// 0 and up to 0.1 wavelengths (a note outside 0.003 to 0.05, the model's own range).
FeedDesigned<PatchDesign> DesignPatch(const PatchInputs& inputs);

}  // namespace tarvone
