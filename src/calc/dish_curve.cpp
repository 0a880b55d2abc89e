#include "calc/dish_curve.h"

#include <cmath>

#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"

namespace tarvone {

CurvePoint CurvePointAt(Extended x, Extended focalM, Extended depthMm) {
  // Height above XX on y = x^2 / 4F with F in mm.
  const Extended h = x * x / (focalM * 4000.0L);
  const Extended w = x * 2.0L;
  const Extended s = Sqrt(h * h * 4.0L + w * w / 4.0L);
  // Arc of the parabolic segment across the whole chord w; the table gives half of it.
  const Extended arc = (w * w / (h * 8.0L)) * Log((h * 4.0L + s * 2.0L) / w) + s;
  return CurvePoint{x, arc / 2.0L, h, depthMm - h};
}

CurvePoint StepAlongCurve(CurveWalk& walk, const CurveShape& shape) {
  const CurvePoint point = CurvePointAt(walk.x, shape.focalDistanceM, shape.depthMm);
  walk.x = point.vx + shape.stepMm;
  const Extended rim = shape.diameterM * 500.0L;
  if (walk.x > rim) {
    walk.x = rim;
    ++walk.stops;
  }
  return point;
}

std::vector<CurvePoint> CurveToRim(const CurveShape& shape, std::size_t most) {
  std::vector<CurvePoint> points;
  CurveWalk walk;
  // The walk is stopped once short of the rim, then once more after the rim's own row.
  while (points.size() < most) {
    points.push_back(StepAlongCurve(walk, shape));
    if (walk.stops > 2) break;
  }
  return points;
}

std::string CurveRowText(const CurvePoint& p, int decimals) {
  // The same rounding as every other number shown, so a rim height of exactly 1562.5
  // agrees with the full depth of 1562.505 at the vertex.
  return FixedText(p.vx, 6, 0, Ties::AwayFromZero) + FixedText(p.vr, 8, 0, Ties::AwayFromZero) +
         FixedText(p.height, 8, decimals, Ties::AwayFromZero) +
         FixedText(p.depth, 8, decimals, Ties::AwayFromZero);
}

}  // namespace tarvone
