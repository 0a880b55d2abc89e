// The pieces of the fits that the comparison with a design shares.
#pragma once

#include <vector>

#include "measure/surface_fit.h"

namespace tarvone {

// Each station's weight in the fit: 1, or as FitRadialTable tells.
std::vector<Extended> StationWeights(const std::vector<RadialStation>& stations, bool weighted);

// A radial table against depth = a0 - r^2 / 4f with f held and a0 fitted.
Fitted<SurfaceErrors> RadialErrorsAgainst(const std::vector<RadialStation>& stations, bool weighted,
                                          Extended focalMm);
// Points against a paraboloid of focal distance f, its vertex and axis fitted from the
// fit's.
Fitted<SurfaceErrors> PointErrorsAgainst(const std::vector<SurfacePoint>& points,
                                         const SurfaceFit& fit, Extended focalMm);

}  // namespace tarvone
