// The dish arithmetic as values: from the six rows of the dish (frequency, diameter, focal
// distance, F/D, depth, V X step) and the row just edited, the rows that follow from it,
// the five results and the limits each row then has.
#pragma once

#include <cstdint>

#include "calc/dish_curve.h"
#include "calc/shown_limit.h"
#include "numeric/extended.h"

namespace tarvone {

// The dish's rows in the order the dish screen numbers them.
enum class DishRow : std::uint8_t {
  Frequency = 1,
  Diameter = 2,
  FocalDistance = 3,
  FdRatio = 4,
  Depth = 5,
  Step = 6
};

// The dish screen's start values.
struct DishRows {
  Extended frequencyGhz = 1.296L;
  Extended diameterM = 10.0L;
  Extended focalDistanceM = 5.0L;
  Extended fdRatio = 0.5L;
  Extended depthM = 1.25L;
  Extended stepMm = 250.0L;  // the V X step of the curve table
};

struct DishResults {
  Extended beamwidthDeg = 0;
  Extended gainDbi = 0;           // at 55 % efficiency
  Extended feedBeamwidthDeg = 0;  // the full angle the rim subtends at the focus
  Extended rimTaperDb = 0;        // the space taper at the rim
  Extended meshHoleMm = 0;        // the largest mesh hole that will do
};

struct DishComputation {
  DishRows rows;  // as given, with what follows from the edited row
  DishResults results;
  Extended wavelengthM = 0;
  Extended radiusM = 0;
  Extended depthMm = 0;            // as the curve table works with it
  Extended smallestDiameterM = 0;  // four wavelengths, not yet as shown
  int curveDecimals = 0;           // of height and depth in the curve table's rows
};

// The frequency's fixed limits, shared by the three calculators.
inline constexpr Limits kFrequencyLimitsGhz = {0.1L, 50.0L};

// The rows and results that follow from rows with edited just changed: a diameter below
// four wavelengths becomes four wavelengths; a changed depth or focal distance sets the
// F/D, a changed diameter the step; the rest follows from frequency, diameter and F/D.
DishComputation ComputeDish(DishRows rows, DishRow edited);

// The limits of each row once a dish is computed, each as the screen shows it: the
// diameter from four wavelengths to 100 m, the focal distance and the depth those of an
// F/D of 0.251 to 1.0 for this diameter.
struct DishRowLimits {
  Limits frequencyGhz;
  Limits diameterM;
  Limits focalDistanceM;
  Limits fdRatio;
  Limits depthM;
  Limits stepMm;
};
DishRowLimits ShownDishLimits(const DishComputation& dish);

// The curve table of a computed dish.
CurveShape CurveOf(const DishComputation& dish);

// The focal-distance and depth limits for a diameter, before they are kept as shown.
Limits FocalDistanceLimits(Extended diameterM);
Limits DepthLimits(Extended diameterM);

}  // namespace tarvone
