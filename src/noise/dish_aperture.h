// What the dish's size and efficiency make of a wave: its gain, the area that collects
// power and the half-power beamwidth.
#pragma once

#include "numeric/extended.h"

namespace tarvone::noise {

// G = 10 log10(eta (pi D / lambda)^2).
Extended GainDbi(Extended efficiency, Extended diameterM, Extended wavelengthM);
// A_e = G lambda^2 / (4 pi), G as a ratio: the same as eta pi D^2 / 4.
Extended EffectiveArea(Extended gainDbi, Extended wavelengthM);
// The dish's half-power beamwidth, 70 lambda / D degrees.
Extended HalfPowerBeamwidthDeg(Extended diameterM, Extended wavelengthM);
// The efficiency a gain means on this dish, G / (pi D / lambda)^2.
Extended EfficiencyOfGain(Extended gainRatio, Extended diameterM, Extended wavelengthM);

}  // namespace tarvone::noise
