#include "dish/curve_table.h"

#include <cmath>

#include "dish/dish_compute.h"
#include "entry/parameter_tables.h"
#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"

namespace tarvone {

CurveTableState CurveTable;

void ResetCurveTableState() {
  CurveTable = CurveTableState{};
}

void ResetCurveTable() {
  CurveStopCount = 1;
  CurveX = 0.001L;
}

CurvePoint CurvePointAt(Extended x, Extended focalM, Extended depthMm) {
  // Height above XX on y = x^2 / 4F with F in mm.
  const Extended h = x * x / (focalM * 4000.0L);
  const Extended w = x * 2.0L;
  const Extended s = Sqrt(h * h * 4.0L + w * w / 4.0L);
  // Arc of the parabolic segment across the whole chord w; the table gives half of it.
  const Extended arc = (w * w / (h * 8.0L)) * Log((h * 4.0L + s * 2.0L) / w) + s;
  return CurvePoint{x, arc / 2.0L, h, depthMm - h};
}

CurvePoint NextCurvePoint() {
  // Never at 0, since CurveX starts at 0.001.
  const CurvePoint point = CurvePointAt(CurveX, DishValue[kFocalDistance], DepthMm);
  CurveX = point.vx + DishValue[kStep];
  const Extended rim = DishValue[kDiameter] * 500.0L;
  if (CurveX > rim) {
    CurveX = rim;
    ++CurveStopCount;
  }
  return point;
}

std::string CurveRowText(const CurvePoint& p, int decimals) {
  // The same rounding as every other number shown, so a rim height of exactly 1562.5
  // agrees with the full depth of 1562.505 at the vertex.
  return FixedText(p.vx, 6, 0, Ties::AwayFromZero) + FixedText(p.vr, 8, 0, Ties::AwayFromZero) +
         FixedText(p.height, 8, decimals, Ties::AwayFromZero) +
         FixedText(p.depth, 8, decimals, Ties::AwayFromZero);
}

std::string NextCurveRow() {
  return CurveRowText(NextCurvePoint(), CurveDecimals);
}

}  // namespace tarvone
