/*
 * Walks the dish's curve one row per call, its position held in the global CurveTable between
 * calls. DishComputeSteps resets that position, so a table is read from its first row after each
 * compute.
 */
#include "dish/curve_table.h"

#include "dish/dish_compute.h"
#include "entry/parameter_tables.h"

namespace tarvone {

CurveTableState CurveTable;

void ResetCurveTableState() {
  CurveTable = CurveTableState{};
}

void ResetCurveTable() {
  CurveStopCount = 1;
  CurveX = 0.001L;
}

CurvePoint NextCurvePoint() {
  // Never at 0, since CurveX starts at 0.001.
  CurveWalk walk{CurveX, CurveStopCount};
  const CurvePoint point = StepAlongCurve(
      walk, {DishValue[kFocalDistance], DepthMm, DishValue[kStep], DishValue[kDiameter]});
  // StepAlongCurve advances only the local walk; without copying both fields back, the next call
  // would repeat this row.
  CurveX = walk.x;
  CurveStopCount = static_cast<std::uint8_t>(walk.stops);
  return point;
}

std::string NextCurveRow() {
  return CurveRowText(NextCurvePoint(), CurveDecimals);
}

}  // namespace tarvone
