// The W2IMU dual-mode feed horn as values: its dimensions in wavelengths, scaled from the
// F/D 0.55 design or from formulas for F/D 0.52 to 0.77.
#pragma once

#include <array>
#include <string>

#include "calc/horn_dimensions.h"
#include "calc/shown_limit.h"
#include "numeric/extended.h"

namespace tarvone {

// Slot k as horn_dimensions.h numbers them; slot 0 is unused.
using HornDimensions = std::array<Extended, 11>;

// The published design for F/D 0.55, in wavelengths (the angle in degrees); the scaled
// method keeps its angle, diameter B and length B in slots 8 to 10.
inline constexpr HornDimensions kScaledHornDimensions = {0.0L,  30.0L, 1.3L,  1.36L, 0.71L, 0.8L,
                                                         0.23L, 0.35L, 30.0L, 1.3L,  1.36L};

// The limits of the formula method's F/D.
inline constexpr Limits kFormulaFdLimits = {0.52L, 0.77L};

struct HornComputation {
  Extended wavelengthM = 0;
  HornDimensions dimension = kScaledHornDimensions;
};

// The horn for frequencyGhz: the scaled design, or by the formula method for a dish of
// F/D fdRatio.
HornComputation ComputeHorn(Extended frequencyGhz, bool scaled, Extended fdRatio);

// The frequency as the horn's title gives it, always 10 characters: "1.296 GHz " below
// 10 GHz; from 10 GHz the last blank of " GHz " is cut. Rounded as the value field
// rounds, so title and field agree (1.0625 shows 1.063 in both).
std::string HornFrequencyText(Extended frequencyGhz);

}  // namespace tarvone
