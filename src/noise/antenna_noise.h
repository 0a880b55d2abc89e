// The antenna's noise temperature: what the dish sees of the sky and the ground through
// its main beam, its spillover past the rim and its mesh.
#pragma once

#include "numeric/extended.h"

namespace tarvone::noise {

struct Surroundings {
  Extended skyK = 0;
  Extended groundK = 290;
  Extended groundShare = 0.5L;  // of the spilled power, the share that sees the ground
};

// T_A = eta_s ((1 - t) T_sky + t T_ground) + (1 - eta_s) (g T_ground + (1 - g) T_sky):
// of the power within the rim a share t leaks through the mesh to the ground behind the
// dish; of the power spilled past the rim a share g sees the ground, the rest the sky.
Extended AntennaTemperature(Extended spillover, Extended meshLeakage, const Surroundings& around);

// The cold sky at the zenith, in K, when no --sky is given: the cosmic background
// 2.725 K, the galaxy's coldest synchrotron glow, about 17 K at 408 MHz, falling as
// f^-2.55, and 3 K of clear dry atmosphere at the zenith.
Extended ColdSkyTemperature(Extended frequencyHz);

}  // namespace tarvone::noise
