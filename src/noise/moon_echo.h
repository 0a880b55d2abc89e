// The moon: its thermal glow as a source for the dish, and the path of an echo from it.
#pragma once

#include "numeric/extended.h"

namespace tarvone::noise {

// The flux of a disc of brightness temperature brightness_k and width size_deg, in
// W m^-2 Hz^-1 (both polarisations, Rayleigh-Jeans): S = 2 k T_B Omega / lambda^2,
// Omega = pi (theta / 2)^2.
Extended ThermalDiscFlux(Extended brightnessK, Extended sizeDeg, Extended wavelengthM);

// The moon's radar cross-section, 0.065 pi r^2 (its mean reflectivity at radio).
Extended MoonCrossSection();
// The echo's path loss there and back, 10 log10((4 pi)^3 d^4 / (lambda^2 sigma)), in dB.
Extended EchoPathLossDb(Extended distanceM, Extended wavelengthM);
// The echo's S/N, P + 2 G - loss - 10 log10(k T_sys B), in dB; P in W, B in Hz.
Extended EchoSignalToNoiseDb(Extended powerW, Extended gainDbi, Extended pathLossDb,
                             Extended systemK, Extended bandwidthHz);

}  // namespace tarvone::noise
