/*
 * Turns an axial offset into the three kinds of deviation, reduces a list of them to weighted RMS
 * values, and sends a comparison at a given focal distance to the routine for the table's kind.
 */
#include "measure/fit_parts.h"
#include "measure/surface_fit.h"
#include "numeric/extended_math.h"

namespace tarvone {

Deviation DeviationAt(int line, Extended radiusMm, Extended axialMm, Extended focalMm,
                      Extended weight) {
  // At r 1000 mm and f 500 mm the slope is 1 and grow is 2, so 2 mm along the axis is 1.414 mm
  // normal and 1 mm half path.
  const Extended slope = radiusMm / (2 * focalMm);  // tan of half the angle at the focus
  const Extended grow = 1 + slope * slope;
  return {line, radiusMm, axialMm, axialMm / Sqrt(grow), axialMm / grow, weight};
}

void SumUp(SurfaceErrors& errors) {
  Extended weights = 0, axial = 0, normal = 0, halfPath = 0;
  for (const Deviation& d : errors.deviations) {
    weights += d.weight;
    axial += d.weight * d.axialMm * d.axialMm;
    normal += d.weight * d.normalMm * d.normalMm;
    halfPath += d.weight * d.halfPathMm * d.halfPathMm;
  }
  // Without positive weight, as with an empty list, the RMS fields keep their values and nothing
  // is divided by zero.
  if (!(weights > 0)) return;
  errors.rmsAxialMm = Sqrt(axial / weights);
  errors.rmsNormalMm = Sqrt(normal / weights);
  errors.rmsHalfPathMm = Sqrt(halfPath / weights);
}

Fitted<SurfaceErrors> ErrorsAgainst(const MeasurementTable& table, const SurfaceFit& fit,
                                    Extended focalMm) {
  if (!(focalMm > 0) || !IsFinite(focalMm)) return FitRefusal{"the focal distance is not above 0"};
  if (table.kind == MeasurementKind::Radial) {
    return RadialErrorsAgainst(table.stations, fit.weighted, focalMm);
  }
  return PointErrorsAgainst(table.points, fit, focalMm);
}

}  // namespace tarvone
