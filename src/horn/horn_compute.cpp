#include "horn/horn_compute.h"

#include <cmath>

#include "dish/dish_compute.h"
#include "entry/accept_value.h"
#include "entry/format_value.h"
#include "entry/kept_constants.h"
#include "entry/parameter_tables.h"
#include "host/host.h"
#include "numeric/extended_math.h"

namespace tarvone {

HornState Horn;

void ResetHornState() {
  Horn = HornState{};
}

namespace {

void HornComputeSteps() {
  // One frequency for all three calculators; the horn's F/D stays its own.
  DishValue[kFrequency] = HornValue[kHornFrequency];
  MeshValue[kMeshFrequency] = HornValue[kHornFrequency];
  Wavelength = kLightSpeedMGhz / HornValue[kHornFrequency];
  auto& dim = HornDimension;
  if (HornScaled) {
    dim[kHornAngle] = dim[kScaledAngle];
    dim[kDiameterB] = dim[kScaledDiameterB];
    dim[kLengthB] = dim[kScaledLengthB];
    return;
  }
  const Extended f = HornValue[kHornFdRatio];
  const Extended lambda = Wavelength;
  dim[kDiameterB] = 2.35L * f;
  dim[kHornAngle] = 44.6L / (2.35L * f);
  // Cut-off wavelengths of TE11 and TM11 in a guide of diameter B, then the guide
  // wavelengths; length B is where the two modes part by three quarters of a cycle.
  const Extended cutTe = kCutOffTe11 * dim[kDiameterB] * lambda;
  const Extended cutTm = kCutOffTm11 * dim[kDiameterB] * lambda;
  const Extended guideTe = lambda / Sqrt(1.0L - (lambda / cutTe) * (lambda / cutTe));
  const Extended guideTm = lambda / Sqrt(1.0L - (lambda / cutTm) * (lambda / cutTm));
  dim[kLengthB] = (0.75L / (1.0L / guideTe - 1.0L / guideTm)) / lambda;
}

}  // namespace

void HornCompute() {
  // Rows 5..6 against slots 7..8. Only the horn screen's own field is taken: while the
  // dish screen is active the field belongs to a dish row (the results file recomputes
  // the horn from there).
  if (!DishScreenActive) AcceptEditedValue(HornValue, 5, 6, 2);
  HornComputeValues();
}

void HornComputeValues() {
  RunWithFpTraps(HornComputeSteps);
  // Built outside the trapped steps, which own nothing that needs destroying. Rounded as
  // the value field rounds, so title and field agree (1.0625 shows 1.063 in both).
  // "1.296 GHz " below 10 GHz; from 10 GHz the last blank of " GHz " is cut.
  FrequencyText = (FixedPointText(HornValue[kHornFrequency], 5, 3) + " GHz ").substr(0, 10);
}

}  // namespace tarvone
