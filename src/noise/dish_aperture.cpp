/*
 * Relates a dish's efficiency, gain, collecting area and beamwidth; GainDbi and EfficiencyOfGain
 * share IdealGain, so they undo each other once the gain is turned from dB into a ratio.
 */
#include "noise/dish_aperture.h"

#include "noise/receiver_noise.h"
#include "numeric/extended_math.h"

namespace tarvone::noise {

namespace {

Extended IdealGain(Extended diameterM, Extended wavelengthM) {
  const Extended circumference = kPiExtended * diameterM / wavelengthM;
  return circumference * circumference;
}

}  // namespace

Extended GainDbi(Extended efficiency, Extended diameterM, Extended wavelengthM) {
  return DbFromRatio(efficiency * IdealGain(diameterM, wavelengthM));
}

Extended EffectiveArea(Extended gainDbi, Extended wavelengthM) {
  return RatioFromDb(gainDbi) * wavelengthM * wavelengthM / (4 * kPiExtended);
}

// Both lengths must share a unit: 0.21 m on a 3 m dish gives 4.9 degrees.
Extended HalfPowerBeamwidthDeg(Extended diameterM, Extended wavelengthM) {
  return 70 * wavelengthM / diameterM;
}

// Takes the gain as a plain ratio, whereas EffectiveArea takes it in dB.
Extended EfficiencyOfGain(Extended gainRatio, Extended diameterM, Extended wavelengthM) {
  return gainRatio / IdealGain(diameterM, wavelengthM);
}

}  // namespace tarvone::noise
