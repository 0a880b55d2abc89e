// patch:SUBSTRATE, a rectangular patch by the transmission-line model, its pattern by the
// cavity model on an infinite ground plane.
#include "feed/feed_models.h"
#include "feed/patch_line_model.h"
#include "numeric/portable_math.h"

namespace tarvone {
namespace {

// Only the form is judged here. Whether the height suits the model depends on the wavelength, so
// that waits for LimitAt.
std::string Parse(const std::string& value, const FeedValueReader& read, FeedInputs& inputs) {
  return ParseSubstrate(value, read, inputs.patchSubstrate);
}

// Nothing is checked here: PatchLineModel needs a permittivity of at least 1 and a height above 0,
// which is what LimitAt tests.
Feed Make(const FeedInputs& inputs, Extended wavelengthM) {
  // The patch functions work in millimetres throughout, so the wavelength is converted once,
  // before the height that may be derived from it.
  const Extended wavelengthMm = wavelengthM * 1000;
  const Substrate& s = inputs.patchSubstrate;
  const Extended h = SubstrateHeightMm(s, wavelengthMm);
  const PatchSize size = PatchLineModel(s.permittivity, h, wavelengthMm);
  Feed feed{PatchPattern(size, h, wavelengthMm),
            "rectangular patch " + FixedFormText(size.width, 0, 2) + " x " +
                FixedFormText(size.length, 0, 2) + " mm on " + SubstrateText(s, h) +
                " (transmission-line model), its pattern by the cavity model on an infinite "
                "ground plane",
            std::nullopt,
            {}};
  return feed;
}

std::optional<FeedShadow> Shadow(const FeedInputs& inputs, const std::function<Extended()>&,
                                 Extended wavelengthM) {
  // Without a wavelength the patch has no size, and so no ground plane to cast a shadow.
  if (!(wavelengthM > 0)) return std::nullopt;
  const Extended wavelengthMm = wavelengthM * 1000;
  const Extended h = SubstrateHeightMm(inputs.patchSubstrate, wavelengthMm);
  const PatchSize size = PatchLineModel(inputs.patchSubstrate.permittivity, h, wavelengthMm);
  // Back to metres, the unit of the wavelength passed in. At 0.125 m an air patch of default
  // height has a ground plane of 92.5 x 85.6 mm, which gives a shadow of about 0.100 m.
  return FeedShadow{PatchGroundShadowMm(size, h) / 1000,
                    "the patch's ground plane (the circle of its area)"};
}

std::optional<FeedLimit> LimitAt(const FeedInputs& inputs, Extended wavelengthM) {
  if (auto limit = SubstrateLimit(inputs.patchSubstrate, wavelengthM * 1000)) {
    // The refusal's flag picks the prefix, so the message names which of the substrate's two
    // numbers is out of range.
    return FeedLimit{std::string(limit->height ? "(the substrate's height) "
                                               : "(the substrate's permittivity) ") +
                         limit->what,
                     limit->why};
  }
  return std::nullopt;
}

}  // namespace

FeedModelEntry PatchFeedEntry() {
  return {.model = FeedModel::Patch,
          .name = "patch",
          .syntax = "patch:SUBSTRATE",
          .help = "rectangular patch on air[:H], fr4[:H] or er:EPS:H",
          .value = FeedValue::Text,
          .parse = Parse,
          .make = Make,
          .ownShadow = Shadow,
          .needsFrequency = "the patch's size and pattern are set by the wavelength",
          .limitAt = LimitAt};
}

}  // namespace tarvone
