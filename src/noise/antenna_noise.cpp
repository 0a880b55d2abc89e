#include "noise/antenna_noise.h"

#include "numeric/portable_math.h"

namespace tarvone::noise {

namespace {

constexpr Extended kCosmicBackgroundK = 2.725L;
constexpr Extended kColdGalaxyAt408MhzK = 17.0L;
constexpr Extended kGalaxySpectralIndex = 2.55L;
constexpr Extended kClearZenithAtmosphereK = 3.0L;

}  // namespace

Extended AntennaTemperature(Extended spillover, Extended mesh_leakage, const Surroundings& around) {
  const Extended within = (1 - mesh_leakage) * around.sky_k + mesh_leakage * around.ground_k;
  const Extended spilled =
      around.ground_share * around.ground_k + (1 - around.ground_share) * around.sky_k;
  return spillover * within + (1 - spillover) * spilled;
}

Extended ColdSkyTemperature(Extended frequency_hz) {
  const Extended galaxy =
      kColdGalaxyAt408MhzK * portable::Pow(408e6L / frequency_hz, kGalaxySpectralIndex);
  return kCosmicBackgroundK + galaxy + kClearZenithAtmosphereK;
}

}  // namespace tarvone::noise
