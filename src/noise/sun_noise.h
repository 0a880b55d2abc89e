// The sun as a test source: its flux at the station's frequency, the correction for a
// sun not small against the beam, the antenna temperature it raises and the rise Y
// measured against the cold sky; and back from a measured Y to the G/T it implies.
#pragma once

#include "numeric/extended.h"

namespace tarvone::noise {

enum class BeamCorrection { Disc, Empirical, None };

// The correction K for a source of width source_deg in a beam of half-power width
// beam_deg (the antenna temperature is the flux's over K):
//   disc: K = x / (1 - e^-x), x = ln 2 (W_s / W_a)^2, a uniform disc in a Gaussian beam;
//   empirical: K = 1 + 0.38 (W_s / W_a)^2; none: 1.
Extended SourceSizeCorrection(BeamCorrection kind, Extended sourceDeg, Extended beamDeg);

// Log-log between two observatories' figures: S = S2 (S1 / S2)^(log(f / f2) / log(f1 / f2)).
// The frequencies unequal and above 0.
Extended InterpolatedFlux(Extended fHz, Extended f1Hz, Extended s1, Extended f2Hz, Extended s2);

// The antenna temperature of a source of flux_sfu in one polarisation,
// T = S 1e-22 A_e / (2 k K).
Extended SourceTemperature(Extended fluxSfu, Extended effectiveAreaM2, Extended correction);
// Y = 1 + T_source / T_sys, in dB.
Extended RiseDb(Extended sourceK, Extended systemK);

// The G/T a measured rise implies, in dB/K:
//   G/T = 10 log10((10^(Y/10) - 1) 8 pi k K / (S 1e-22 lambda^2)).
// Y above 0 dB.
Extended GOverTFromRise(Extended riseDb, Extended fluxSfu, Extended wavelengthM,
                        Extended correction);

}  // namespace tarvone::noise
