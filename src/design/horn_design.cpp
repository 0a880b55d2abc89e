/*
 * Turns a frequency and an optional F/D into a horn design or a refusal. DesignHorn rejects
 * non-finite input and checks the frequency, EnterHornInputs checks the F/D and runs the horn
 * computation under the floating-point traps, and ComputedHornDesign converts the result to
 * millimetres. EnterHornInputs does not check the frequency itself, so its caller has to do that
 * first.
 */
#include "design/horn_design.h"

#include "calc/dish.h"
#include "calc/horn.h"
#include "design/limit_check.h"
#include "design/private/horn_entry.h"
#include "design/private/trapped.h"
#include "numeric/extended.h"

namespace tarvone {

Designed<HornEntry> EnterHornInputs(Extended frequencyGhz,
                                    const std::optional<Extended>& formulaFdRatio) {
  // The defaults of HornEntry stand for the scaled method at F/D 0.55; a given F/D replaces both
  // fields together, before ComputeHorn reads them.
  HornEntry entry;
  entry.frequencyGhz = frequencyGhz;
  if (formulaFdRatio) {
    if (auto refusal = CheckWithin(DesignInput::HornFdRatio, *formulaFdRatio, kFormulaFdLimits,
                                   {"the smallest F/D", "the largest F/D", "",
                                    " of the formula method", " of the formula method"})) {
      return *refusal;
    }
    entry.scaled = false;
    entry.fdRatio = *formulaFdRatio;
  }
  entry.horn =
      Trapped([&] { return ComputeHorn(entry.frequencyGhz, entry.scaled, entry.fdRatio); });
  return entry;
}

HornDesign ComputedHornDesign(const HornEntry& entry) {
  HornDesign horn;
  horn.frequencyGhz = entry.frequencyGhz;
  horn.wavelengthM = entry.horn.wavelengthM;
  horn.scaled = entry.scaled;
  horn.frequencyText = HornFrequencyText(entry.frequencyGhz);
  horn.fdRatio = entry.fdRatio;
  // The angle is taken as it stands, while the lengths and diameters below go through mm().
  horn.angleDeg = entry.horn.dimension[kHornAngle];
  // The dimensions are kept in wavelengths; the builder wants millimetres.
  auto mm = [&](int slot) { return entry.horn.dimension[slot] * entry.horn.wavelengthM * 1000.0L; };
  // With a wavelength of 0.2 m, a dimension of 1.5 wavelengths becomes 1.5 * 0.2 * 1000 = 300 mm.
  horn.diameterBMm = mm(kDiameterB);
  horn.lengthBMm = mm(kLengthB);
  horn.diameterAMm = mm(kDiameterA);
  horn.lengthAMm = mm(kLengthA);
  horn.probeLengthMm = mm(kProbeLength);
  horn.probePositionMm = mm(kProbePosition);
  horn.frequencyLimitsGhz = kFrequencyLimitsGhz;
  horn.fdRatioLimits = kFormulaFdLimits;
  return horn;
}

Designed<HornDesign> DesignHorn(const HornInputs& inputs) {
  // An F/D that was not given is an empty optional, which CheckFinite skips.
  if (auto refusal = CheckFinite({{DesignInput::Frequency, inputs.frequencyGhz},
                                  {DesignInput::HornFdRatio, inputs.formulaFdRatio}})) {
    return *refusal;
  }
  // The horn screen's frequency row: fixed limits of 0.1 to 50 GHz.
  if (auto refusal = CheckWithin(DesignInput::Frequency, inputs.frequencyGhz, kFrequencyLimitsGhz,
                                 kFrequencyWords)) {
    return *refusal;
  }
  Designed<HornEntry> entry = EnterHornInputs(inputs.frequencyGhz, inputs.formulaFdRatio);
  // The F/D refusal is passed on here, so std::get below finds a HornEntry and cannot throw.
  if (const auto* refusal = std::get_if<Refusal>(&entry)) return *refusal;
  return ComputedHornDesign(std::get<HornEntry>(entry));
}

}  // namespace tarvone
