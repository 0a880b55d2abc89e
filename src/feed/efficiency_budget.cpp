#include "feed/efficiency_budget.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "feed/quadrature.h"

namespace tarvone {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
// Steps of the scan before the search, over the logarithm: about 20 to a decade of the
// rim angle (0.1 to 90 or 179 degrees) and 10 to a decade of N (0.01 to 10^4), finer
// than any hump of spillover x taper.
constexpr int kScanSteps = 60;

// The integral of F(t) tan(t/2) from 0 to angle: the aperture's field summed over its
// area, F(t) falling off as 1 / rho with rho = 2 f tan(t/2) the radius it lands at.
long double ApertureField(const FeedPattern& feed, long double angle) {
  return Integrate([&feed](long double t) { return feed.CoPolar(t) * std::tan(t / 2); }, 0,
                   std::min(angle, feed.EndAngle()), feed.Kinks());
}

long double PowerWithin(const FeedPattern& feed, long double angle) {
  return Integrate([&feed](long double t) { return feed.Power(t) * std::sin(t); }, 0,
                   std::min(angle, feed.EndAngle()), feed.Kinks());
}

// Golden-section search for the largest f(x) between lo and hi, after a scan of count
// steps has found the bracket: spillover x taper may have more than one hump for a
// measured pattern.
long double LargestOf(const std::function<long double(long double)>& f, long double lo,
                      long double hi, int count) {
  long double best_x = lo;
  long double best = f(lo);
  for (int i = 1; i <= count; ++i) {
    const long double x = lo + (hi - lo) * i / count;
    const long double y = f(x);
    if (y > best) {
      best = y;
      best_x = x;
    }
  }
  long double a = std::max(lo, best_x - (hi - lo) / count);
  long double b = std::min(hi, best_x + (hi - lo) / count);
  const long double ratio = (std::sqrt(5.0L) - 1.0L) / 2.0L;
  long double c = b - ratio * (b - a);
  long double d = a + ratio * (b - a);
  long double fc = f(c);
  long double fd = f(d);
  // Near a maximum f changes with the square of the step, so with f good to 1e-12 the
  // place is good to about 1e-6 at best; 1e-9 is closer than any figure needs.
  while (b - a > 1e-9L * std::max(1.0L, std::fabs(a))) {
    if (fc > fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      fd = f(d);
    }
  }
  return (a + b) / 2;
}

}  // namespace

long double RimHalfAngle(long double fd) {
  return 2.0L * std::atan(1.0L / (4.0L * fd));
}

long double Spillover(const FeedPattern& feed, long double rim) {
  // The two integrals each carry their own 1e-12; a share is never above 1.
  return std::min(1.0L, PowerWithin(feed, rim) / feed.TotalPower());
}

long double Taper(const FeedPattern& feed, long double rim) {
  const long double field = ApertureField(feed, rim);
  const long double half = std::tan(rim / 2);
  return 2.0L * field * field / (half * half * PowerWithin(feed, rim));
}

long double SpilloverTaper(const FeedPattern& feed, long double rim) {
  const long double field = ApertureField(feed, rim);
  const long double half = std::tan(rim / 2);
  return 2.0L * field * field / (half * half * feed.TotalPower());
}

long double Blockage(const FeedPattern& feed, long double fd, long double shadow_ratio) {
  if (!(shadow_ratio > 0)) return 1;
  if (!(shadow_ratio < 1)) throw std::invalid_argument("the shadow is not smaller than the dish");
  const long double shadow_angle = 2.0L * std::atan(shadow_ratio / (4.0L * fd));
  const long double share =
      ApertureField(feed, shadow_angle) / ApertureField(feed, RimHalfAngle(fd));
  return (1.0L - share) * (1.0L - share);
}

long double RuzeSurface(long double rms_m, long double wavelength_m) {
  const long double phase = 4.0L * kPi * rms_m / wavelength_m;
  return std::exp(-phase * phase);
}

long double FieldLevelDb(long double field, long double on_axis) {
  constexpr long double kFloorDb = -100;
  const long double level = std::fabs(field / on_axis);
  if (!(level > 0)) return kFloorDb;
  return std::max(kFloorDb, 20 * std::log10(level));
}

long double EdgeTaperDb(const FeedPattern& feed, long double rim) {
  return FieldLevelDb(feed.CoPolar(rim), feed.CoPolar(0));
}

long double SpaceLossDb(long double rim) {
  return 20.0L * std::log10((1.0L + std::cos(rim)) / 2.0L);
}

long double ExponentForBeamwidth(long double beamwidth_deg) {
  return -1.0L / std::log10(std::cos(beamwidth_deg / 2.0L * kPi / 180.0L));
}

long double BeamwidthForExponent(long double exponent) {
  return 2.0L * std::acos(std::pow(10.0L, -1.0L / exponent)) * 180.0L / kPi;
}

BestFit BestFd(const FeedPattern& feed) {
  // Searched over the logarithm of the rim angle, from 0.1 degree to the end of the
  // pattern (or 179 degrees), so a narrow feed's long dish is found as well as a wide
  // one's deep dish.
  const long double lo = std::log(0.1L * kPi / 180.0L);
  const long double hi = std::log(std::min(feed.EndAngle(), 179.0L * kPi / 180.0L));
  const auto efficiency = [&feed](long double log_rim) {
    return SpilloverTaper(feed, std::exp(log_rim));
  };
  const long double rim = std::exp(LargestOf(efficiency, lo, hi, kScanSteps));
  return {1.0L / (4.0L * std::tan(rim / 2)), SpilloverTaper(feed, rim)};
}

BestFit BestCosineExponent(long double fd) {
  const long double rim = RimHalfAngle(fd);
  const auto efficiency = [rim](long double log_n) {
    return SpilloverTaper(FeedPattern::Cosine(std::exp(log_n)), rim);
  };
  const long double n =
      std::exp(LargestOf(efficiency, std::log(0.01L), std::log(1e4L), kScanSteps));
  return {n, SpilloverTaper(FeedPattern::Cosine(n), rim)};
}

EfficiencyBudget ComputeBudget(const FeedPattern& feed, const BudgetDish& dish) {
  EfficiencyBudget budget;
  const long double rim = RimHalfAngle(dish.fd);
  budget.rim_angle_deg = rim * 180.0L / kPi;
  budget.spillover = Spillover(feed, rim);
  budget.taper = Taper(feed, rim);
  budget.spillover_taper = SpilloverTaper(feed, rim);
  if (dish.diameter_m > 0 && dish.shadow_m > 0) {
    budget.blockage = Blockage(feed, dish.fd, dish.shadow_m / dish.diameter_m);
  }
  if (dish.wavelength_m > 0 && dish.surface_rms_m > 0) {
    budget.surface = RuzeSurface(dish.surface_rms_m, dish.wavelength_m);
  }
  budget.total = budget.spillover_taper * budget.blockage * budget.surface;
  if (dish.diameter_m > 0 && dish.wavelength_m > 0) {
    const long double ideal = kPi * dish.diameter_m / dish.wavelength_m;
    budget.gain_dbi = 10.0L * std::log10(budget.total * ideal * ideal);
    budget.gain_55_dbi = 10.0L * std::log10(0.55L * ideal * ideal);
  }
  budget.edge_taper_db = EdgeTaperDb(feed, rim);
  budget.edge_taper_with_space_db = budget.edge_taper_db + SpaceLossDb(rim);
  return budget;
}

}  // namespace tarvone
