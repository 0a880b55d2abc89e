// The W2IMU dual-mode feed horn: dimensions in wavelengths, scaled from the F/D 0.55
// design or from formulas for F/D 0.52 to 0.77.
#pragma once

#include <string>

#include "calc/horn_dimensions.h"
#include "numeric/extended.h"

namespace tarvone {

struct HornState {
  // 1 angle deg, 2 diameter B, 3 length B, 4 diameter A, 5 length A, 6 probe length,
  // 7 probe position (wavelengths); 8..10 the scaled values of 1..3.
  Extended HornDimension[11] = {0.0L,  30.0L, 1.3L,  1.36L, 0.71L, 0.8L,
                                0.23L, 0.35L, 30.0L, 1.3L,  1.36L};
  std::string FrequencyText;  // always 10 characters once computed
};
extern HornState Horn;
inline auto& HornDimension = Horn.HornDimension;
inline auto& FrequencyText = Horn.FrequencyText;

void ResetHornState();

// Accepts the edited row when the horn screen is active, then HornComputeValues.
void HornCompute();
// The dimensions, wavelength and frequency text from the stored horn inputs.
void HornComputeValues();

}  // namespace tarvone
