// Surface accuracy of a reflector (Ruze): an RMS surface error e costs
// 10 log10(e) (4 pi e / wavelength)^2 dB of gain.
#pragma once

#include "numeric/extended.h"

namespace tarvone {

// Gain loss in dB for an RMS error and a wavelength, both in mm.
Extended RuzeLossDb(Extended rmsMm, Extended wavelengthMm);
// The RMS error in mm that costs lossDb: (wavelength / 4 pi) sqrt(L ln 10 / 10).
Extended RuzeAllowedRmsMm(Extended lossDb, Extended wavelengthMm);

}  // namespace tarvone
