#include "noise/moon_echo.h"

#include "noise/physical_constants.h"
#include "noise/receiver_noise.h"
#include "numeric/extended_math.h"

namespace tarvone::noise {

namespace {

constexpr Extended kMoonReflectivity = 0.065L;

}  // namespace

Extended ThermalDiscFlux(Extended brightness_k, Extended size_deg, Extended wavelength_m) {
  const Extended half = size_deg / 2 * kPiExtended / 180;
  const Extended solid_angle = kPiExtended * half * half;
  return 2 * kBoltzmann * brightness_k * solid_angle / (wavelength_m * wavelength_m);
}

Extended MoonCrossSection() {
  return kMoonReflectivity * kPiExtended * kMoonRadiusM * kMoonRadiusM;
}

Extended EchoPathLossDb(Extended distance_m, Extended wavelength_m) {
  const Extended four_pi = 4 * kPiExtended;
  const Extended d2 = distance_m * distance_m;
  return DbFromRatio(four_pi * four_pi * four_pi * d2 * d2 /
                     (wavelength_m * wavelength_m * MoonCrossSection()));
}

Extended EchoSignalToNoiseDb(Extended power_w, Extended gain_dbi, Extended path_loss_db,
                             Extended system_k, Extended bandwidth_hz) {
  return DbFromRatio(power_w) + 2 * gain_dbi - path_loss_db -
         DbFromRatio(kBoltzmann * system_k * bandwidth_hz);
}

}  // namespace tarvone::noise
