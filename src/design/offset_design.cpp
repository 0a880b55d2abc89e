/*
 * Checks the measured rim of an offset dish and works out its geometry, gain and beamwidth.
 * DesignOffset runs the dish computation twice: first at the frequency alone, to find the smallest
 * width allowed, then with the width as the diameter, for the gain and beamwidth. CheckRim comes
 * between the two, since it judges height and depth against a width that must already be within
 * its limits.
 */
#include "design/offset_design.h"

#include <algorithm>

#include "calc/dish.h"
#include "design/limit_check.h"
#include "design/private/trapped.h"
#include "numeric/extended.h"

namespace tarvone {

namespace {

// An offset dish is a dish for a satellite or a small dish for the bands: past 10 m a
// measure is in the wrong unit.
constexpr Extended kLargestRimM = 10.0L;
constexpr const char* kLargestRimWhy = " for an offset dish";
constexpr const char* kMeasureDepthWhy =
    "; measure the depth square to the rim plane, at the deepest point";

// The first rule broken is the one reported, height before depth. For a width of 0.9 m the height
// may be 0.9 to 1.8 m and the depth 0.009 to 0.225 m, ends included.
std::optional<Refusal> CheckRim(const OffsetInputs& inputs) {
  const Extended w = inputs.rimWidthM;
  const Extended h = inputs.rimHeightM;
  const Extended d = inputs.rimDepthM;
  if (h > kLargestRimM) {
    return Refusal{DesignInput::RimHeight,
                   "is above the largest height " + LimitShown(kLargestRimM) + " m", std::nullopt,
                   kLargestRimWhy};
  }
  // This also keeps width / height at or below 1, which the arccos in ComputeOffsetGeometry needs.
  // Equal measures pass and give an offset angle of 0.
  if (h < w) {
    return Refusal{DesignInput::RimHeight, "is less than", DesignInput::RimWidth,
                   ": an offset dish's rim is longest in the plane of the offset, however "
                   "the dish is mounted; give its longest diameter as --height and the "
                   "diameter square to it as --width"};
  }
  // The offset angle is arccos(w / h), and arccos(1/2) is 60 degrees.
  if (h > 2.0L * w) {
    return Refusal{DesignInput::RimHeight, "is more than twice", DesignInput::RimWidth,
                   " (an offset angle beyond 60 degrees); check the measures"};
  }
  // Shallower than a hundredth of its width an offset dish is a flat plate with its focus
  // kilometres away: the measure is wrong, or in the wrong unit.
  if (d < w / 100.0L) {
    return Refusal{DesignInput::RimDepth,
                   "is below a hundredth of the width, " + LimitShown(w / 100.0L) + " m",
                   std::nullopt, kMeasureDepthWhy};
  }
  if (d > w / 4.0L) {
    return Refusal{DesignInput::RimDepth,
                   "is more than a quarter of the width, " + LimitShown(w / 4.0L) + " m",
                   std::nullopt, kMeasureDepthWhy};
  }
  return std::nullopt;
}

}  // namespace

Designed<OffsetDesign> DesignOffset(const OffsetInputs& inputs) {
  if (auto refusal = CheckFinite({{DesignInput::Frequency, inputs.frequencyGhz},
                                  {DesignInput::RimWidth, inputs.rimWidthM},
                                  {DesignInput::RimHeight, inputs.rimHeightM},
                                  {DesignInput::RimDepth, inputs.rimDepthM}})) {
    return *refusal;
  }
  // The dish's frequency and diameter rows, with the width as the diameter.
  if (auto refusal = CheckWithin(DesignInput::Frequency, inputs.frequencyGhz, kFrequencyLimitsGhz,
                                 kFrequencyWords)) {
    return *refusal;
  }
  DishRows rows;
  rows.frequencyGhz = inputs.frequencyGhz;
  // Only the smallest diameter and the rows are used from this pass; the diameter in it is still
  // the start value.
  const DishComputation atFrequency =
      Trapped([&] { return ComputeDish(rows, DishRow::Frequency); });
  // Of 100 m and the offset dish's own 10 m the smaller rules, so the upper limit is 10 m.
  const Limits widthLimits{ShownLimit(atFrequency.smallestDiameterM),
                           std::min(Extended(100.0L), kLargestRimM)};
  if (auto refusal =
          CheckWithin(DesignInput::RimWidth, inputs.rimWidthM, widthLimits,
                      {"the smallest width", "the largest width", " m",
                       " at " + LimitShown(atFrequency.rows.frequencyGhz) + " GHz (4 wavelengths)",
                       kLargestRimWhy})) {
    return *refusal;
  }
  if (auto refusal = CheckRim(inputs)) return *refusal;
  rows = atFrequency.rows;
  // The height does not enter the gain or beamwidth: the dish is computed as a round one of this
  // diameter.
  rows.diameterM = inputs.rimWidthM;
  const DishComputation dish = Trapped([&] { return ComputeDish(rows, DishRow::Diameter); });

  OffsetDesign offset;
  offset.frequencyGhz = dish.rows.frequencyGhz;
  offset.wavelengthM = dish.wavelengthM;
  offset.rimWidthM = inputs.rimWidthM;
  offset.rimHeightM = inputs.rimHeightM;
  offset.rimDepthM = inputs.rimDepthM;
  // The inputs are in metres and the geometry in millimetres, so a width of 0.9 m goes in as 900.
  offset.geometry = ComputeOffsetGeometry(inputs.rimWidthM * 1000.0L, inputs.rimHeightM * 1000.0L,
                                          inputs.rimDepthM * 1000.0L);
  offset.gainDbi = dish.results.gainDbi;
  offset.beamwidthDeg = dish.results.beamwidthDeg;
  offset.frequencyLimitsGhz = kFrequencyLimitsGhz;
  offset.rimWidthLimitsM = widthLimits;
  return offset;
}

}  // namespace tarvone
