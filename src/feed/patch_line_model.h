// The rectangular patch's size by the transmission-line model (Balanis, Antenna Theory,
// 3rd ed., 14.2.1), lengths in mm: W = (lambda / 2) sqrt(2 / (er + 1)),
// e_eff = (er + 1) / 2 + (er - 1) / 2 (1 + 12 h / W)^-1/2,
// dL = 0.412 h (e_eff + 0.3) (W/h + 0.264) / ((e_eff - 0.258) (W/h + 0.8)),
// L = lambda / (2 sqrt e_eff) - 2 dL; its pattern by the cavity model (14.2.2), two slots
// L + 2 dL apart on an infinite ground plane; and its substrate as written: air[:H],
// fr4[:H] or er:EPS:H.
#pragma once

#include <optional>
#include <string>

#include "feed/feed_pattern.h"
#include "numeric/extended.h"

namespace tarvone {

class FeedValueReader;

// Without a height, an air patch stands 0.04 wavelengths over its ground plane, and FR4
// is the common 1.6 mm board.
inline constexpr Extended kPatchAirHeightWavelengths = 0.04L;
inline constexpr Extended kFr4Permittivity = 4.4L;
inline constexpr Extended kFr4BoardMm = 1.6L;
inline constexpr Extended kPatchMostPermittivity = 30;
inline constexpr Extended kPatchMostHeightWavelengths = 0.1L;

enum class SubstrateKind { Air, Fr4, Other };

struct Substrate {
  SubstrateKind kind = SubstrateKind::Air;
  Extended permittivity = 1;
  std::optional<Extended> heightMm;  // none: 0.04 wavelengths (air)
};

// The substrate from its text, the numbers read by `read`: what is wrong, or empty.
std::string ParseSubstrate(const std::string& text, const FeedValueReader& read, Substrate& out);
// "air[:H], fr4[:H] or er:EPS:H", for messages.
inline constexpr const char* kSubstrateForms = "air[:H], fr4[:H] or er:EPS:H";
Extended SubstrateHeightMm(const Substrate& substrate, Extended wavelengthMm);
// "FR4 (er 4.4), 1.60 mm", for a description.
std::string SubstrateText(const Substrate& substrate, Extended heightMm);

// Which limit the substrate breaks at this wavelength, none within them: the permittivity
// from 1 to 30, the height above 0 and up to 0.1 wavelengths.
struct SubstrateRefusal {
  bool height = false;  // else the permittivity
  std::string what;     // "is below 1"
  std::string why;      // ": no substrate is thinner to the wave than air"
};
std::optional<SubstrateRefusal> SubstrateLimit(const Substrate& substrate, Extended wavelengthMm);

struct PatchSize {
  Extended width = 0;
  Extended length = 0;
  Extended effectivePermittivity = 0;
  Extended lengthExtension = 0;  // dL at each radiating edge
};

// er at least 1, h above 0.
PatchSize PatchLineModel(Extended permittivity, Extended heightMm, Extended wavelengthMm);
FeedPattern PatchPattern(const PatchSize& size, Extended heightMm, Extended wavelengthMm);
// The ground plane, the patch and 3 h beyond each side: its sides, and the diameter of the
// circle of its area, for the shadow it casts on a dish.
Extended PatchGroundWidthMm(const PatchSize& size, Extended heightMm);
Extended PatchGroundLengthMm(const PatchSize& size, Extended heightMm);
Extended PatchGroundShadowMm(const PatchSize& size, Extended heightMm);

}  // namespace tarvone
