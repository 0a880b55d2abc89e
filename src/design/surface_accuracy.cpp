#include "design/surface_accuracy.h"

#include <cmath>
#include <numbers>

namespace tarvone {

namespace {

constexpr long double kFourPi = 4.0L * std::numbers::pi_v<long double>;

}  // namespace

long double RuzeLossDb(long double rmsMm, long double wavelengthMm) {
  const long double phase = kFourPi * rmsMm / wavelengthMm;
  // 10 log10(e), so the loss is 10 log10 of exp(phase^2).
  return 10.0L * std::numbers::log10e_v<long double> * phase * phase;
}

long double RuzeAllowedRmsMm(long double lossDb, long double wavelengthMm) {
  return wavelengthMm / kFourPi * std::sqrt(lossDb * std::numbers::ln10_v<long double> / 10.0L);
}

}  // namespace tarvone
