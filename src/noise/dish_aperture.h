// What the dish's size and efficiency make of a wave: its gain, the area that collects
// power and the half-power beamwidth.
#pragma once

#include "numeric/extended.h"

namespace tarvone::noise {

// G = 10 log10(eta (pi D / lambda)^2).
Extended GainDbi(Extended efficiency, Extended diameter_m, Extended wavelength_m);
// A_e = G lambda^2 / (4 pi), G as a ratio: the same as eta pi D^2 / 4.
Extended EffectiveArea(Extended gain_dbi, Extended wavelength_m);
// The dish's half-power beamwidth, 70 lambda / D degrees.
Extended HalfPowerBeamwidthDeg(Extended diameter_m, Extended wavelength_m);
// The efficiency a gain means on this dish, G / (pi D / lambda)^2.
Extended EfficiencyOfGain(Extended gain_ratio, Extended diameter_m, Extended wavelength_m);

}  // namespace tarvone::noise
