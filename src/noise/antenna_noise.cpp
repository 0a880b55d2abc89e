/*
 * Mixes sky and ground temperatures by their shares of the power, and estimates a zenith sky
 * temperature from the frequency alone.
 */
#include "noise/antenna_noise.h"

#include "numeric/portable_math.h"

namespace tarvone::noise {

namespace {

constexpr Extended kCosmicBackgroundK = 2.725L;
constexpr Extended kColdGalaxyAt408MhzK = 17.0L;
constexpr Extended kGalaxySpectralIndex = 2.55L;
constexpr Extended kClearZenithAtmosphereK = 3.0L;

}  // namespace

// Here spillover is the share kept within the rim, not the share lost. With 0.9, a mesh leakage of
// 0.01, sky 10 K, ground 290 K and groundShare 0.5, within is 12.8 K, spilled 150 K and the result
// 26.52 K.
Extended AntennaTemperature(Extended spillover, Extended meshLeakage, const Surroundings& around) {
  const Extended within = (1 - meshLeakage) * around.skyK + meshLeakage * around.groundK;
  const Extended spilled =
      around.groundShare * around.groundK + (1 - around.groundShare) * around.skyK;
  return spillover * within + (1 - spillover) * spilled;
}

// The frequency must be above 0; at 408 MHz the power is 1 and the sum is 22.725 K.
Extended ColdSkyTemperature(Extended frequencyHz) {
  const Extended galaxy =
      kColdGalaxyAt408MhzK * portable::Pow(408e6L / frequencyHz, kGalaxySpectralIndex);
  return kCosmicBackgroundK + galaxy + kClearZenithAtmosphereK;
}

}  // namespace tarvone::noise
