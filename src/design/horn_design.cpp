/*
 * Designs the feed horn by entering the inputs in the program's shared tables, running the horn
 * calculation and copying the results out as a value. A horn on its own starts from reset state; a
 * dish design runs the same entry and copying steps after its own rows are computed. A refusal
 * returns before the horn calculation.
 */
#include "design/horn_design.h"

#include "design/limit_check.h"
#include "design/private/horn_entry.h"
#include "dish/dish_compute.h"
#include "entry/parameter_tables.h"
#include "horn/horn_compute.h"
#include "numeric/extended.h"
#include "shell/shell_state.h"

namespace tarvone {

std::optional<Refusal> EnterHornInputs(const std::optional<Extended>& formulaFdRatio) {
  if (formulaFdRatio) {
    // Checked before anything is stored, so a refused ratio leaves the method and the old ratio as
    // they were.
    if (auto refusal = CheckWithin(DesignInput::HornFdRatio, *formulaFdRatio,
                                   {MinLimit[kHornFdLimits], MaxLimit[kHornFdLimits]},
                                   {"the smallest F/D", "the largest F/D", "",
                                    " of the formula method", " of the formula method"})) {
      return refusal;
    }
    HornScaled = false;
    HornValue[kHornFdRatio] = *formulaFdRatio;
  }
  // Runs for both methods; without a ratio, HornScaled keeps the value it had on entry.
  HornComputeValues();
  return std::nullopt;
}

HornDesign ComputedHornDesign() {
  HornDesign horn;
  horn.frequencyGhz = HornValue[kHornFrequency];
  horn.wavelengthM = Wavelength;
  horn.scaled = HornScaled;
  horn.frequencyText = FrequencyText;
  horn.fdRatio = HornValue[kHornFdRatio];
  horn.angleDeg = HornDimension[kHornAngle];
  // The dimensions are kept in wavelengths; the builder wants millimetres.
  auto mm = [](int slot) { return HornDimension[slot] * Wavelength * 1000.0L; };
  // With a 0.2 m wavelength, a dimension of 0.5 becomes 0.5 * 0.2 * 1000 = 100 mm.
  horn.diameterBMm = mm(kDiameterB);
  horn.lengthBMm = mm(kLengthB);
  horn.diameterAMm = mm(kDiameterA);
  horn.lengthAMm = mm(kLengthA);
  horn.probeLengthMm = mm(kProbeLength);
  horn.probePositionMm = mm(kProbePosition);
  horn.frequencyLimitsGhz = {MinLimit[kHornFrequencyLimits], MaxLimit[kHornFrequencyLimits]};
  horn.fdRatioLimits = {MinLimit[kHornFdLimits], MaxLimit[kHornFdLimits]};
  return horn;
}

Designed<HornDesign> DesignHorn(const HornInputs& inputs) {
  if (auto refusal = CheckFinite({{DesignInput::Frequency, inputs.frequencyGhz},
                                  {DesignInput::HornFdRatio, inputs.formulaFdRatio}})) {
    return *refusal;
  }
  // Overwrites shared state, so a caller must copy out any earlier design first.
  ResetProgramState();
  // The horn screen's frequency row: fixed limits of 0.1 to 50 GHz.
  if (auto refusal = CheckWithin(DesignInput::Frequency, inputs.frequencyGhz,
                                 {MinLimit[kHornFrequencyLimits], MaxLimit[kHornFrequencyLimits]},
                                 kFrequencyWords)) {
    return *refusal;
  }
  // Must precede EnterHornInputs, which ends by computing from the tables.
  HornValue[kHornFrequency] = inputs.frequencyGhz;
  if (auto refusal = EnterHornInputs(inputs.formulaFdRatio)) {
    return *refusal;
  }
  return ComputedHornDesign();
}

}  // namespace tarvone
