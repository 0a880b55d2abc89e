#include "noise/dish_aperture.h"

#include "noise/receiver_noise.h"
#include "numeric/extended_math.h"

namespace tarvone::noise {

namespace {

Extended IdealGain(Extended diameter_m, Extended wavelength_m) {
  const Extended circumference = kPiExtended * diameter_m / wavelength_m;
  return circumference * circumference;
}

}  // namespace

Extended GainDbi(Extended efficiency, Extended diameter_m, Extended wavelength_m) {
  return DbFromRatio(efficiency * IdealGain(diameter_m, wavelength_m));
}

Extended EffectiveArea(Extended gain_dbi, Extended wavelength_m) {
  return RatioFromDb(gain_dbi) * wavelength_m * wavelength_m / (4 * kPiExtended);
}

Extended HalfPowerBeamwidthDeg(Extended diameter_m, Extended wavelength_m) {
  return 70 * wavelength_m / diameter_m;
}

Extended EfficiencyOfGain(Extended gain_ratio, Extended diameter_m, Extended wavelength_m) {
  return gain_ratio / IdealGain(diameter_m, wavelength_m);
}

}  // namespace tarvone::noise
