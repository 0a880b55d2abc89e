/*
 * Gives the thermal flux of an evenly bright disc, and a moon echo's budget in dB, in which the
 * path loss is worked out first and then subtracted from the signal.
 */
#include "noise/moon_echo.h"

#include "noise/physical_constants.h"
#include "noise/receiver_noise.h"
#include "numeric/extended_math.h"

namespace tarvone::noise {

namespace {

constexpr Extended kMoonReflectivity = 0.065L;

}  // namespace

Extended ThermalDiscFlux(Extended brightnessK, Extended sizeDeg, Extended wavelengthM) {
  // sizeDeg is the full width, so it is halved before the change to radians: 0.5 degrees gives
  // 0.004363 rad and a solid angle of about 5.98e-5 sr.
  const Extended half = sizeDeg / 2 * kPiExtended / 180;
  const Extended solidAngle = kPiExtended * half * half;
  return 2 * kBoltzmann * brightnessK * solidAngle / (wavelengthM * wavelengthM);
}

Extended MoonCrossSection() {
  return kMoonReflectivity * kPiExtended * kMoonRadiusM * kMoonRadiusM;
}

Extended EchoPathLossDb(Extended distanceM, Extended wavelengthM) {
  const Extended fourPi = 4 * kPiExtended;
  const Extended d2 = distanceM * distanceM;
  // The distance enters to the fourth power, so doubling it adds about 12 dB.
  return DbFromRatio(fourPi * fourPi * fourPi * d2 * d2 /
                     (wavelengthM * wavelengthM * MoonCrossSection()));
}

// The gain counts twice because the same dish sends and receives; the loss is passed as a positive
// number.
Extended EchoSignalToNoiseDb(Extended powerW, Extended gainDbi, Extended pathLossDb,
                             Extended systemK, Extended bandwidthHz) {
  return DbFromRatio(powerW) + 2 * gainDbi - pathLossDb -
         DbFromRatio(kBoltzmann * systemK * bandwidthHz);
}

}  // namespace tarvone::noise
