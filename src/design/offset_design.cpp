#include "design/offset_design.h"

#include "design/limit_check.h"
#include "dish/dish_compute.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "numeric/extended.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

std::optional<Refusal> CheckRim(const OffsetInputs& inputs) {
  const Extended w = inputs.rimWidthM;
  const Extended h = inputs.rimHeightM;
  const Extended d = inputs.rimDepthM;
  if (h < w) {
    return Refusal{DesignInput::RimHeight, "is less than", DesignInput::RimWidth,
                   ": an offset dish's rim is longest in the plane of the offset, however "
                   "the dish is mounted; give its longest diameter as --height and the "
                   "diameter square to it as --width"};
  }
  if (h > 2.0L * w) {
    return Refusal{DesignInput::RimHeight, "is more than twice", DesignInput::RimWidth,
                   " (an offset angle beyond 60 degrees); check the measures"};
  }
  if (d <= 0) return Refusal{DesignInput::RimDepth, "is not above 0 m", std::nullopt, ""};
  if (d > w / 4.0L) {
    return Refusal{DesignInput::RimDepth,
                   "is more than a quarter of the width, " + LimitShown(w / 4.0L) + " m",
                   std::nullopt,
                   "; measure the depth square to the rim plane, at the deepest point"};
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
  EditRow = kFrequency;
  DishComputeValues();
  KeepLimitAsShown(MinLimit[kDiameter]);
  const Limits widthLimits{MinLimit[kDiameter], MaxLimit[kDiameter]};
  if (auto refusal =
          CheckWithin(DesignInput::RimWidth, inputs.rimWidthM, widthLimits,
                      {"the smallest width", "the largest width", " m",
                       " at " + LimitShown(DishValue[kFrequency]) + " GHz (4 wavelengths)", ""})) {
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
  offset.geometry = ComputeOffsetGeometry(inputs.rimWidthM * 1000.0L, inputs.rimHeightM * 1000.0L,
                                          inputs.rimDepthM * 1000.0L);
  offset.gainDbi = DishValue[kGain];
  offset.beamwidthDeg = DishValue[kBeamwidth];
  offset.frequencyLimitsGhz = {MinLimit[kFrequency], MaxLimit[kFrequency]};
  offset.rimWidthLimitsM = widthLimits;
  return offset;
}

}  // namespace tarvone
