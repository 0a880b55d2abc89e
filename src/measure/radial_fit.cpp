/*
 * Fits a parabola to depths measured across a dish, as a straight line in the squared radius, so
 * the solution is direct and needs no iteration. Both fits take their weights from the same
 * function and end in the same error summary. One solves for the focal distance and the centre
 * depth and refuses tables that cannot give them; the other holds the focal distance, solves for
 * the centre depth alone, and expects a total weight above 0 and a focal distance other than 0.
 */
#include <algorithm>

#include "measure/fit_parts.h"
#include "measure/surface_fit.h"

namespace tarvone {

namespace {

// The weighted means of a table's depths and squared radii.
struct Means {
  // The sum of the weights, not a mean.
  Extended weights = 0;
  Extended squared = 0;  // of r^2
  Extended depth = 0;
};

Means MeansOf(const std::vector<RadialStation>& stations, const std::vector<Extended>& weights) {
  Means means;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const RadialStation& s = stations[i];
    means.weights += weights[i];
    means.squared += weights[i] * s.radiusMm * s.radiusMm;
    means.depth += weights[i] * s.depthMm;
  }
  means.squared /= means.weights;
  means.depth /= means.weights;
  return means;
}

SurfaceErrors ErrorsOf(const std::vector<RadialStation>& stations,
                       const std::vector<Extended>& weights, Extended a0, Extended focalMm) {
  SurfaceErrors errors;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const RadialStation& s = stations[i];
    const Extended fitted = a0 - s.radiusMm * s.radiusMm / (4 * focalMm);
    // Shallower than the fit is towards the focus.
    errors.deviations.push_back(
        DeviationAt(s.line, s.radiusMm, fitted - s.depthMm, focalMm, weights[i]));
  }
  SumUp(errors);
  return errors;
}

}  // namespace

// When weighted, a station counts by its radius, as the ring it stands for grows with it. A
// station at the centre would then count for nothing, so it gets an eighth of the smallest radius
// above 0: radii 0, 100, 200 weigh 12.5, 100, 200.
std::vector<Extended> StationWeights(const std::vector<RadialStation>& stations, bool weighted) {
  std::vector<Extended> weights(stations.size(), 1);
  if (!weighted) return weights;
  Extended nearest = 0;
  for (const RadialStation& s : stations) {
    if (s.radiusMm > 0 && (nearest == 0 || s.radiusMm < nearest)) nearest = s.radiusMm;
  }
  for (std::size_t i = 0; i < stations.size(); ++i) {
    weights[i] = stations[i].radiusMm > 0 ? stations[i].radiusMm : nearest / 8;
  }
  return weights;
}

Fitted<SurfaceFit> FitRadialTable(const std::vector<RadialStation>& stations, bool weighted) {
  if (stations.size() < 2) {
    return FitRefusal{std::to_string(stations.size()) +
                      " stations, fewer than the fit's 2 unknowns (the depth at the centre and "
                      "f): measure at 2 radii or more"};
  }
  const std::vector<Extended> weights = StationWeights(stations, weighted);
  const Means means = MeansOf(stations, weights);
  // depth = a0 + c r^2 with c = -1 / 4f, by weighted least squares about the means.
  Extended spread = 0, together = 0;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const Extended u = stations[i].radiusMm * stations[i].radiusMm - means.squared;
    spread += weights[i] * u * u;
    together += weights[i] * u * (stations[i].depthMm - means.depth);
  }
  const Extended outermost =
      std::max_element(stations.begin(), stations.end(), [](const auto& a, const auto& b) {
        return a.radiusMm < b.radiusMm;
      })->radiusMm;
  // The bound grows with R^4 and the total weight, as the spread does, so the test does not depend
  // on the dish's size. The negated comparisons also catch NaN, which arises when weighted
  // stations all lie at radius 0 and the means divide 0 by 0.
  if (!(spread > 1e-12L * outermost * outermost * outermost * outermost * means.weights) ||
      !(means.weights > 0)) {
    return FitRefusal{"every station is at the same radius: measure at 2 radii or more"};
  }
  const Extended c = together / spread;
  if (!(c < 0)) {
    return FitRefusal{
        "the depth does not fall towards the rim: the curve opens the wrong way "
        "(the depth is measured down from a straightedge across the rim)"};
  }
  SurfaceFit fit;
  fit.kind = MeasurementKind::Radial;
  fit.weighted = weighted;
  // Depths of 250 at radius 0 and 0 at radius 1000, unweighted, give c = -1.25e8 / 5e11 =
  // -0.00025, so f = 1000 and a0 = 125 + 0.00025 * 500000 = 250.
  fit.focalMm = -1 / (4 * c);
  const Extended a0 = means.depth - c * means.squared;
  fit.diameterMm = 2 * outermost;
  fit.fd = fit.focalMm / fit.diameterMm;
  fit.depthMm = a0;
  // The vertex lies a0 below the rim plane, so this is negative when the focus is inside the dish.
  fit.focusFromRimMm = fit.focalMm - a0;
  fit.errors = ErrorsOf(stations, weights, a0, fit.focalMm);
  return fit;
}

Fitted<SurfaceErrors> RadialErrorsAgainst(const std::vector<RadialStation>& stations, bool weighted,
                                          Extended focalMm) {
  const std::vector<Extended> weights = StationWeights(stations, weighted);
  // With f held, a0 is the weighted mean of depth + r^2 / 4f.
  Extended sum = 0, total = 0;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const RadialStation& s = stations[i];
    sum += weights[i] * (s.depthMm + s.radiusMm * s.radiusMm / (4 * focalMm));
    total += weights[i];
  }
  return ErrorsOf(stations, weights, sum / total, focalMm);
}

}  // namespace tarvone
