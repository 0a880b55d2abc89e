#include <algorithm>
#include <cstddef>

#include "measure/eigen_extended.h"
#include "measure/fit_parts.h"
#include "measure/surface_fit.h"
#include "numeric/extended_math.h"
#include "numeric/portable_math.h"

namespace tarvone {

namespace {

using Vector = Eigen::Matrix<Extended, Eigen::Dynamic, 1>;
using Matrix = Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic>;

constexpr int kUnknowns = 6;
constexpr int kMostEvaluations = 2000;
constexpr Extended kDegreesPerRadian = 180 / kPiExtended;
// Further from z than this, the frame does not run along the axis as the file must.
constexpr Extended kMostTiltDeg = 45;

// The unknowns: the vertex (x0, y0, z0), the axis along (a, b, 1) and the focal distance
// f, negative for a dish that opens towards -z. A point p at d = p - vertex lies
// h = n.d along the axis n = (a, b, 1) / s, s = |(a, b, 1)|, and rho^2 = d.d - h^2 off it;
// its deviation is e = h - rho^2 / 4f.
struct Place {
  Extended x0, y0, z0, a, b, f;
  static Place Of(const Vector& x) { return {x(0), x(1), x(2), x(3), x(4), x(5)}; }
};

struct Offset {
  Extended h, rho2, dd, s;
  std::array<Extended, 3> d, n;
};

Offset OffsetOf(const SurfacePoint& p, const Place& q) {
  Offset o;
  o.d = {p.xMm - q.x0, p.yMm - q.y0, p.zMm - q.z0};
  o.s = Sqrt(q.a * q.a + q.b * q.b + 1);
  o.n = {q.a / o.s, q.b / o.s, 1 / o.s};
  o.h = o.n[0] * o.d[0] + o.n[1] * o.d[1] + o.n[2] * o.d[2];
  o.dd = o.d[0] * o.d[0] + o.d[1] * o.d[1] + o.d[2] * o.d[2];
  o.rho2 = std::max<Extended>(o.dd - o.h * o.h, 0);
  return o;
}

// The deviations and their derivatives for Eigen's solver; with `held`, f stays at it and
// the sixth unknown is idle.
struct Deviations : Eigen::DenseFunctor<Extended> {
  const std::vector<SurfacePoint>& points;
  std::optional<Extended> held;

  Deviations(const std::vector<SurfacePoint>& p, std::optional<Extended> f)
      : DenseFunctor(kUnknowns, static_cast<int>(p.size())), points(p), held(f) {}

  Place PlaceOf(const Vector& x) const {
    Place q = Place::Of(x);
    if (held) q.f = *held;
    return q;
  }

  int operator()(const Vector& x, Vector& e) const {
    const Place q = PlaceOf(x);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Offset o = OffsetOf(points[i], q);
      const Extended deviation = o.h - o.rho2 / (4 * q.f);
      // A step into numbers without digits ends the search (as a refusal).
      if (!IsFinite(deviation)) return -1;
      e(static_cast<Eigen::Index>(i)) = deviation;
    }
    return 0;
  }

  // NOLINTNEXTLINE(readability-identifier-naming): the name Eigen's solver calls
  int df(const Vector& x, Matrix& jacobian) const {
    const Place q = PlaceOf(x);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto row = static_cast<Eigen::Index>(i);
      const Offset o = OffsetOf(points[i], q);
      // e = h - (d.d - h^2) / 4f: de/dh = 1 + h / 2f, de/d(d.d) = -1 / 4f.
      const Extended byH = 1 + o.h / (2 * q.f);
      for (int k = 0; k < 3; ++k) jacobian(row, k) = -byH * o.n[k] + o.d[k] / (2 * q.f);
      // dn/da = (e_x - n n_x) / s, so dh/da = (d_x - h n_x) / s; the same for b.
      jacobian(row, 3) = byH * (o.d[0] - o.h * o.n[0]) / o.s;
      jacobian(row, 4) = byH * (o.d[1] - o.h * o.n[1]) / o.s;
      jacobian(row, 5) = held ? Extended(0) : o.rho2 / (4 * q.f * q.f);
    }
    return 0;
  }
};

// z = p0 + p1 x + p2 y + p3 (x^2 + y^2) by linear least squares: the paraboloid with its
// axis along z, where the non-linear fit starts.
std::optional<Vector> AxisAlongZ(const std::vector<SurfacePoint>& points) {
  Matrix design(static_cast<Eigen::Index>(points.size()), 4);
  Vector z(static_cast<Eigen::Index>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto row = static_cast<Eigen::Index>(i);
    const SurfacePoint& p = points[i];
    design(row, 0) = 1;
    design(row, 1) = p.xMm;
    design(row, 2) = p.yMm;
    design(row, 3) = p.xMm * p.xMm + p.yMm * p.yMm;
    z(row) = p.zMm;
  }
  const Eigen::ColPivHouseholderQR<Matrix> qr = design.colPivHouseholderQr();
  if (qr.rank() < 4) return std::nullopt;
  const Vector c = qr.solve(z);
  const Extended k = c(3);
  // Flat: a sag k R^2 at the outermost point R under a millionth of R.
  Extended outer = 0;
  for (const SurfacePoint& p : points) outer = std::max(outer, p.xMm * p.xMm + p.yMm * p.yMm);
  if (!IsFinite(k) || !(Fabs(k) * outer > 1e-6L * Sqrt(outer))) return std::nullopt;
  Vector start(kUnknowns);
  const Extended x0 = -c(1) / (2 * k), y0 = -c(2) / (2 * k);
  start << x0, y0, c(0) - k * (x0 * x0 + y0 * y0), 0, 0, 1 / (4 * k);
  return start;
}

// How far the points spread across z: the smaller and the larger of the two principal
// spreads of their (x, y).
std::array<Extended, 2> SpreadAcross(const std::vector<SurfacePoint>& points) {
  Extended mx = 0, my = 0;
  for (const SurfacePoint& p : points) {
    mx += p.xMm;
    my += p.yMm;
  }
  mx /= static_cast<Extended>(points.size());
  my /= static_cast<Extended>(points.size());
  Extended sxx = 0, syy = 0, sxy = 0;
  for (const SurfacePoint& p : points) {
    sxx += (p.xMm - mx) * (p.xMm - mx);
    syy += (p.yMm - my) * (p.yMm - my);
    sxy += (p.xMm - mx) * (p.yMm - my);
  }
  const Extended mean = (sxx + syy) / 2;
  const Extended half = Sqrt((sxx - syy) * (sxx - syy) / 4 + sxy * sxy);
  return {mean - half, mean + half};
}

struct Solved {
  Vector x;
  int evaluations = 0;
};

Fitted<Solved> Solve(const std::vector<SurfacePoint>& points, Vector start,
                     std::optional<Extended> held) {
  Deviations deviations(points, held);
  Eigen::LevenbergMarquardt<Deviations> solver(deviations);
  solver.setMaxfev(kMostEvaluations);
  const Eigen::LevenbergMarquardtSpace::Status status = solver.minimize(start);
  using Eigen::LevenbergMarquardtSpace::Status;
  const bool converged = status == Status::RelativeReductionTooSmall ||
                         status == Status::RelativeErrorTooSmall ||
                         status == Status::RelativeErrorAndReductionTooSmall ||
                         status == Status::CosinusTooSmall || status == Status::FtolTooSmall ||
                         status == Status::XtolTooSmall || status == Status::GtolTooSmall;
  bool finite = true;
  for (Eigen::Index i = 0; i < start.size(); ++i) finite = finite && IsFinite(start(i));
  if (!converged || !finite) {
    return FitRefusal{"the fit of the paraboloid did not converge (after " +
                      std::to_string(solver.nfev()) +
                      " evaluations): are the points on one dish, z roughly along its axis?"};
  }
  return Solved{start, static_cast<int>(solver.nfev())};
}

SurfaceErrors ErrorsOf(const std::vector<SurfacePoint>& points, const Place& q) {
  SurfaceErrors errors;
  for (const SurfacePoint& p : points) {
    const Offset o = OffsetOf(p, q);
    // Towards the focus: along n for f > 0, against it for a dish that faces -z.
    const Extended e = o.h - o.rho2 / (4 * q.f);
    errors.deviations.push_back(DeviationAt(p.line, Sqrt(o.rho2), q.f > 0 ? e : -e, Fabs(q.f), 1));
  }
  SumUp(errors);
  return errors;
}

}  // namespace

Fitted<SurfaceFit> FitSurfacePoints(const std::vector<SurfacePoint>& points) {
  if (points.size() < kUnknowns) {
    return FitRefusal{std::to_string(points.size()) +
                      " points, fewer than the fit's 6 unknowns (the vertex, the axis's "
                      "direction and f)"};
  }
  const std::array<Extended, 2> spread = SpreadAcross(points);
  if (!(spread[0] > 1e-6L * spread[1])) {
    return FitRefusal{
        "the points lie along one line across the dish (one radius or one "
        "diameter), so the axis cannot be found: measure along 2 radii or more"};
  }
  const std::optional<Vector> start = AxisAlongZ(points);
  if (!start) return FitRefusal{"the points are flat: no paraboloid fits them"};
  const Fitted<Solved> solved = Solve(points, *start, std::nullopt);
  if (const auto* refusal = std::get_if<FitRefusal>(&solved)) return *refusal;
  const Solved& s = std::get<Solved>(solved);
  const Place q = Place::Of(s.x);

  SurfaceFit fit;
  fit.kind = MeasurementKind::Points;
  fit.evaluations = s.evaluations;
  fit.focalMm = Fabs(q.f);
  const Extended sign = q.f > 0 ? 1 : -1;
  const Extended norm = Sqrt(q.a * q.a + q.b * q.b + 1);
  fit.axis = {sign * q.a / norm, sign * q.b / norm, sign / norm};
  fit.vertexMm = {q.x0, q.y0, q.z0};
  for (int k = 0; k < 3; ++k) fit.focusMm[k] = fit.vertexMm[k] + fit.focalMm * fit.axis[k];
  // The portable arctangent: the host's differs in the last bit between the desktop and the
  // page, and the tilt is compared bit for bit.
  fit.tiltDeg = portable::Atan(Sqrt(q.a * q.a + q.b * q.b)) * kDegreesPerRadian;
  if (fit.tiltDeg > kMostTiltDeg) {
    return FitRefusal{"the fitted axis is " + std::to_string(static_cast<int>(fit.tiltDeg)) +
                      " degrees from z: give the points in a frame whose z runs roughly along "
                      "the dish's axis"};
  }
  fit.errors = ErrorsOf(points, q);
  Extended outermost = 0;
  for (const Deviation& d : fit.errors.deviations) outermost = std::max(outermost, d.radiusMm);
  fit.diameterMm = 2 * outermost;
  fit.fd = fit.focalMm / fit.diameterMm;
  fit.depthMm = outermost * outermost / (4 * fit.focalMm);
  fit.focusFromRimMm = fit.focalMm - fit.depthMm;
  return fit;
}

Fitted<SurfaceErrors> PointErrorsAgainst(const std::vector<SurfacePoint>& points,
                                         const SurfaceFit& fit, Extended focalMm) {
  // From the fit's vertex and axis, in the solver's terms (a, b, 1) along the axis.
  const Extended sign = fit.axis[2] > 0 ? 1 : -1;
  Vector start(kUnknowns);
  start << fit.vertexMm[0], fit.vertexMm[1], fit.vertexMm[2], fit.axis[0] / fit.axis[2],
      fit.axis[1] / fit.axis[2], sign * focalMm;
  const Fitted<Solved> solved = Solve(points, start, sign * focalMm);
  if (const auto* refusal = std::get_if<FitRefusal>(&solved)) return *refusal;
  Place q = Place::Of(std::get<Solved>(solved).x);
  q.f = sign * focalMm;
  return ErrorsOf(points, q);
}

}  // namespace tarvone
