#include "dish/curve_table.h"

#include <cmath>

#include "dish/dish_compute.h"
#include "entry/format_value.h"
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

std::string NextCurveRow() {
  const long double x = CurveX;
  const long double f = DishValue[3];
  // Height above XX on y = x^2 / 4F with F in mm; never 0, since CurveX starts at 0.001.
  const long double h = x * x / (f * 4000.0L);
  const long double w = x * 2.0L;
  const long double s = std::sqrt(h * h * 4.0L + w * w / 4.0L);
  // Arc of the parabolic segment across the whole chord w; the table gives half of it.
  const long double arc = (w * w / (h * 8.0L)) * std::log((h * 4.0L + s * 2.0L) / w) + s;
  // The same rounding as every other number shown, so a rim height of exactly 1562.5
  // agrees with the full depth of 1562.505 at the vertex.
  const std::string text = FixedPointText(x, 6, 0) + FixedPointText(arc / 2.0L, 8, 0) +
                           FixedPointText(h, 8, CurveDecimals) +
                           FixedPointText(DepthMm - h, 8, CurveDecimals);
  CurveX = x + DishValue[6];
  const long double rim = DishValue[2] * 500.0L;
  if (CurveX > rim) {
    CurveX = rim;
    ++CurveStopCount;
  }
  return text;
}

}  // namespace tarvone
