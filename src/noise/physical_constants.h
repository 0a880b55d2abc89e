// The constants the station's noise is worked with: the SI's exact k and c, the radio
// astronomers' flux units, and the moon's size.
#pragma once

#include "numeric/extended.h"

namespace tarvone::noise {

inline constexpr Extended kBoltzmann = 1.380649e-23L;    // J/K, exact in the SI since 2019
inline constexpr Extended kSpeedOfLight = 299792458.0L;  // m/s, exact
inline constexpr Extended kSolarFluxUnit = 1e-22L;       // W m^-2 Hz^-1 in one SFU
inline constexpr Extended kJansky = 1e-26L;              // W m^-2 Hz^-1 in one Jy
inline constexpr Extended kMoonRadiusM = 1737.4e3L;      // mean radius (IAU)
inline constexpr Extended kMoonMeanDistanceKm = 384400.0L;
// A kelvin scale for noise figures: the IEEE's reference temperature T0.
inline constexpr Extended kReferenceTemperatureK = 290.0L;

}  // namespace tarvone::noise
