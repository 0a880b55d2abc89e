// Surface accuracy of a reflector (Ruze): an RMS surface error e costs
// 10 log10(e) (4 pi e / wavelength)^2 dB of gain.
#pragma once

namespace tarvone {

// Gain loss in dB for an RMS error and a wavelength, both in mm.
long double RuzeLossDb(long double rmsMm, long double wavelengthMm);
// The RMS error in mm that costs lossDb: (wavelength / 4 pi) sqrt(L ln 10 / 10).
long double RuzeAllowedRmsMm(long double lossDb, long double wavelengthMm);

}  // namespace tarvone
