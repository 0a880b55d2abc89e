#include "calc/horn.h"

#include <cmath>

#include "calc/kept_constants.h"
#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"

namespace tarvone {

HornComputation ComputeHorn(Extended frequencyGhz, bool scaled, Extended fdRatio) {
  HornComputation horn;
  horn.wavelengthM = kLightSpeedMGhz / frequencyGhz;
  if (scaled) return horn;
  auto& dim = horn.dimension;
  const Extended f = fdRatio;
  const Extended lambda = horn.wavelengthM;
  dim[kDiameterB] = 2.35L * f;
  dim[kHornAngle] = 44.6L / (2.35L * f);
  // Cut-off wavelengths of TE11 and TM11 in a guide of diameter B, then the guide
  // wavelengths; length B is where the two modes part by three quarters of a cycle.
  const Extended cutTe = kCutOffTe11 * dim[kDiameterB] * lambda;
  const Extended cutTm = kCutOffTm11 * dim[kDiameterB] * lambda;
  const Extended guideTe = lambda / Sqrt(1.0L - (lambda / cutTe) * (lambda / cutTe));
  const Extended guideTm = lambda / Sqrt(1.0L - (lambda / cutTm) * (lambda / cutTm));
  dim[kLengthB] = (0.75L / (1.0L / guideTe - 1.0L / guideTm)) / lambda;
  return horn;
}

std::string HornFrequencyText(Extended frequencyGhz) {
  return (FixedText(frequencyGhz, 5, 3, Ties::AwayFromZero) + " GHz ").substr(0, 10);
}

}  // namespace tarvone
