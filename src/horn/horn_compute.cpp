#include "horn/horn_compute.h"

#include "calc/horn.h"
#include "dish/dish_compute.h"
#include "entry/accept_value.h"
#include "entry/parameter_tables.h"
#include "host/host.h"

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
  const HornComputation horn =
      ComputeHorn(HornValue[kHornFrequency], HornScaled, HornValue[kHornFdRatio]);
  Wavelength = horn.wavelengthM;
  for (int slot = kHornAngle; slot <= kScaledLengthB; ++slot) {
    HornDimension[slot] = horn.dimension[static_cast<std::size_t>(slot)];
  }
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
  // Built outside the trapped steps, which own nothing that needs destroying.
  FrequencyText = HornFrequencyText(HornValue[kHornFrequency]);
}

}  // namespace tarvone
