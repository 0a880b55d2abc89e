/*
 * Designs an offset dish by combining two computations: the dish tables give gain and beamwidth
 * with the rim width as diameter, and the offset geometry gives the focus and feed angles from all
 * three rim measures. The frequency is stored and computed before the width is checked, because
 * the smallest width follows from it. The rim's proportions are checked last, before the geometry
 * divides by them. The dish tables are shared global state, so designs must not overlap.
 */
#include "design/offset_design.h"

#include <algorithm>

#include "design/limit_check.h"
#include "dish/dish_compute.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "numeric/extended.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

// An offset dish is a dish for a satellite or a small dish for the bands: past 10 m a
// measure is in the wrong unit.
constexpr Extended kLargestRimM = 10.0L;
constexpr const char* kLargestRimWhy = " for an offset dish";
constexpr const char* kMeasureDepthWhy =
    "; measure the depth square to the rim plane, at the deepest point";

// Expects finite measures and a width already within its limits, since the other two are judged
// against it. A width of 0.8 m takes a height from 0.8 to 1.6 m and a depth from 0.008 to 0.2 m,
// ends included.
std::optional<Refusal> CheckRim(const OffsetInputs& inputs) {
  const Extended w = inputs.rimWidthM;
  const Extended h = inputs.rimHeightM;
  const Extended d = inputs.rimDepthM;
  if (h > kLargestRimM) {
    return Refusal{DesignInput::RimHeight,
                   "is above the largest height " + LimitShown(kLargestRimM) + " m", std::nullopt,
                   kLargestRimWhy};
  }
  // The geometry takes arccos(width / height), which has no value when the height is the smaller.
  // Equal measures pass and give an offset angle of zero.
  if (h < w) {
    return Refusal{DesignInput::RimHeight, "is less than", DesignInput::RimWidth,
                   ": an offset dish's rim is longest in the plane of the offset, however "
                   "the dish is mounted; give its longest diameter as --height and the "
                   "diameter square to it as --width"};
  }
  // At exactly twice the width the angle is arccos(0.5), 60 degrees, and still passes.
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
  ResetProgramState();
  // The dish's frequency and diameter rows, with the width as the diameter.
  if (auto refusal = CheckWithin(DesignInput::Frequency, inputs.frequencyGhz,
                                 {MinLimit[kFrequency], MaxLimit[kFrequency]}, kFrequencyWords)) {
    return *refusal;
  }
  DishValue[kFrequency] = inputs.frequencyGhz;
  // EditRow is set to the row just stored before each run of the dish computation.
  EditRow = kFrequency;
  DishComputeValues();
  KeepLimitAsShown(MinLimit[kDiameter]);
  // A copy, so the limits returned are those the width was checked against, whatever the second
  // computation writes to the tables.
  const Limits widthLimits{MinLimit[kDiameter], std::min(MaxLimit[kDiameter], kLargestRimM)};
  if (auto refusal = CheckWithin(
          DesignInput::RimWidth, inputs.rimWidthM, widthLimits,
          {"the smallest width", "the largest width", " m",
           " at " + LimitShown(DishValue[kFrequency]) + " GHz (4 wavelengths)", kLargestRimWhy})) {
    return *refusal;
  }
  if (auto refusal = CheckRim(inputs)) return *refusal;
  DishValue[kDiameter] = inputs.rimWidthM;
  EditRow = kDiameter;
  DishComputeValues();

  OffsetDesign offset;
  offset.frequencyGhz = DishValue[kFrequency];
  offset.wavelengthM = Wavelength;
  offset.rimWidthM = inputs.rimWidthM;
  offset.rimHeightM = inputs.rimHeightM;
  offset.rimDepthM = inputs.rimDepthM;
  // The inputs are in metres and the geometry works in mm. A rim of 0.8 by 0.88 m, 0.08 m deep,
  // gives a focal distance of about 454.5 mm and an offset angle of about 24.6 degrees.
  offset.geometry = ComputeOffsetGeometry(inputs.rimWidthM * 1000.0L, inputs.rimHeightM * 1000.0L,
                                          inputs.rimDepthM * 1000.0L);
  offset.gainDbi = DishValue[kGain];
  offset.beamwidthDeg = DishValue[kBeamwidth];
  offset.frequencyLimitsGhz = {MinLimit[kFrequency], MaxLimit[kFrequency]};
  offset.rimWidthLimitsM = widthLimits;
  return offset;
}

}  // namespace tarvone
