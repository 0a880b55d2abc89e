/*
 * Takes a patch from its substrate's text to its size, its radiation pattern and the shadow of its
 * ground plane. The text is parsed without a wavelength, so an air substrate's height may stay
 * open until one is known. The height is then settled first, since the limits, the size, the
 * pattern and the ground plane depend on it. Lengths share one unit, millimetres.
 */
#include "feed/patch_line_model.h"

#include <cctype>

#include "feed/feed_models.h"
#include "numeric/portable_math.h"

namespace tarvone {

namespace {

std::string Lowered(std::string text) {
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
  // hence the cast through unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Fixed(Extended value, int decimals) {
  return FixedFormText(value, 0, decimals);
}

}  // namespace

// The kind is matched in any letter case. All of s is replaced before an optional height is read,
// so no earlier substrate's height survives; text of no known form leaves s untouched.
std::string ParseSubstrate(const std::string& text, const FeedValueReader& read, Substrate& s) {
  const std::size_t colon = text.find(':');
  const std::string kind = Lowered(text.substr(0, colon));
  const bool more = colon != std::string::npos;
  const std::string rest = more ? text.substr(colon + 1) : "";
  if (kind == "air") {
    // No height is stored, so the patch keeps 0.04 wavelengths at whatever wavelength is asked for
    // later: 5 mm at 125 mm.
    s = {SubstrateKind::Air, 1, std::nullopt};
    if (more) s.heightMm = read.LengthMm(rest);
  } else if (kind == "fr4") {
    s = {SubstrateKind::Fr4, kFr4Permittivity, kFr4BoardMm};
    if (more) s.heightMm = read.LengthMm(rest);
  } else if (kind == "er" && more && rest.find(':') != std::string::npos) {
    // Both numbers are required: er:10.2:1.27 is a permittivity of 10.2 and 1.27 mm, while er:10.2
    // alone is refused below.
    const std::size_t second = rest.find(':');
    s = {SubstrateKind::Other, read.Ratio(rest.substr(0, second)),
         read.LengthMm(rest.substr(second + 1))};
  } else {
    return "\"" + text + "\" is not a substrate (" + kSubstrateForms + ")";
  }
  return "";
}

Extended SubstrateHeightMm(const Substrate& s, Extended wavelengthMm) {
  return s.heightMm ? *s.heightMm : kPatchAirHeightWavelengths * wavelengthMm;
}

std::string SubstrateText(const Substrate& s, Extended heightMm) {
  const std::string height = Fixed(heightMm, 2) + " mm";
  switch (s.kind) {
    case SubstrateKind::Air:
      return "air, " + height + " over the ground plane";
    case SubstrateKind::Fr4:
      return "FR4 (er 4.4), " + height;
    case SubstrateKind::Other:
      break;
  }
  return "er " + Fixed(s.permittivity, 2) + ", " + height;
}

std::optional<SubstrateRefusal> SubstrateLimit(const Substrate& s, Extended wavelengthMm) {
  if (!(s.permittivity >= 1)) {
    return SubstrateRefusal{false, "is below 1", ": no substrate is thinner to the wave than air"};
  }
  if (!(s.permittivity <= kPatchMostPermittivity)) {
    return SubstrateRefusal{false, "is above 30",
                            ": patch substrates lie between 1 (air) and the ceramics"};
  }
  // An air patch without a height is measured at its derived 0.04 wavelengths, which is under the
  // 0.1 allowed.
  const Extended h = SubstrateHeightMm(s, wavelengthMm);
  if (!(h > 0)) {
    return SubstrateRefusal{true, "is not above 0 mm",
                            ": the patch stands on its substrate over the ground plane"};
  }
  if (!(h <= kPatchMostHeightWavelengths * wavelengthMm)) {
    // At a wavelength of 125 mm the limit is 12.50 mm. Dividing metres per second by millimetres
    // and then by 1e6 gives GHz, here 2.398.
    return SubstrateRefusal{true,
                            "is above " + Fixed(kPatchMostHeightWavelengths * wavelengthMm, 2) +
                                " mm, 0.1 wavelengths at " +
                                Fixed(299792458.0L / wavelengthMm / 1e6L, 3) + " GHz",
                            ": the transmission-line model holds for thin substrates only"};
  }
  return std::nullopt;
}

PatchSize PatchLineModel(Extended er, Extended h, Extended wavelength) {
  PatchSize size;
  const Extended w = wavelength / 2 * portable::Sqrt(2 / (er + 1));
  const Extended eff = (er + 1) / 2 + (er - 1) / 2 / portable::Sqrt(1 + 12 * h / w);
  const Extended dl =
      0.412L * h * (eff + 0.3L) * (w / h + 0.264L) / ((eff - 0.258L) * (w / h + 0.8L));
  size.width = w;
  size.effectivePermittivity = eff;
  size.lengthExtension = dl;
  size.length = wavelength / (2 * portable::Sqrt(eff)) - 2 * dl;
  return size;
}

// The pattern takes half the phase across the height, the width and the extended length. These are
// pure numbers, so the lengths and the wavelength must share a unit. In air the extended length is
// half a wavelength, which gives pi / 2.
FeedPattern PatchPattern(const PatchSize& size, Extended h, Extended wavelength) {
  const Extended k0 = 2 * kPiExtended / wavelength;
  return FeedPattern::PatchCavity(k0 * h / 2, k0 * size.width / 2,
                                  k0 * (size.length + 2 * size.lengthExtension) / 2);
}

Extended PatchGroundWidthMm(const PatchSize& size, Extended h) {
  return size.width + 6 * h;
}
Extended PatchGroundLengthMm(const PatchSize& size, Extended h) {
  return size.length + 6 * h;
}
// Solves pi d^2 / 4 = width x length for d: 92.5 x 85.57 mm gives about 100.4 mm.
Extended PatchGroundShadowMm(const PatchSize& size, Extended h) {
  return portable::Sqrt(4 * PatchGroundWidthMm(size, h) * PatchGroundLengthMm(size, h) /
                        kPiExtended);
}

}  // namespace tarvone
