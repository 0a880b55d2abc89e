#include "design/surface_accuracy.h"

#include <cmath>

#include "numeric/extended_math.h"

namespace tarvone {

namespace {

constexpr Extended kFourPi = 4.0L * kPiExtended;

}  // namespace

Extended RuzeLossDb(Extended rmsMm, Extended wavelengthMm) {
  const Extended phase = kFourPi * rmsMm / wavelengthMm;
  // 10 log10(e), so the loss is 10 log10 of exp(phase^2).
  return 10.0L * kLog10EExtended * phase * phase;
}

Extended RuzeAllowedRmsMm(Extended lossDb, Extended wavelengthMm) {
  return wavelengthMm / kFourPi * Sqrt(lossDb * kLn10Extended / 10.0L);
}

}  // namespace tarvone
