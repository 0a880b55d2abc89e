#include "design/surface_accuracy.h"

#include <cmath>
#include <numbers>

#include "numeric/extended_math.h"

namespace tarvone {

namespace {

constexpr Extended kFourPi = 4.0L * Extended(std::numbers::pi_v<long double>);

}  // namespace

Extended RuzeLossDb(Extended rmsMm, Extended wavelengthMm) {
  const Extended phase = kFourPi * rmsMm / wavelengthMm;
  // 10 log10(e), so the loss is 10 log10 of exp(phase^2).
  return 10.0L * Extended(std::numbers::log10e_v<long double>) * phase * phase;
}

Extended RuzeAllowedRmsMm(Extended lossDb, Extended wavelengthMm) {
  return wavelengthMm / kFourPi *
         Sqrt(lossDb * Extended(std::numbers::ln10_v<long double>) / 10.0L);
}

}  // namespace tarvone
