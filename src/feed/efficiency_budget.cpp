#include "feed/efficiency_budget.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "feed/golden_section.h"
#include "feed/last_answer.h"
#include "feed/quadrature.h"
#include "numeric/portable_math.h"

namespace tarvone {
namespace {

constexpr Extended kPi = kPiExtended;
// Steps of the scan before the search, over the logarithm: about 20 to a decade of the
// rim angle (0.1 to 90 or 179 degrees) and 10 to a decade of N (0.01 to 10^4), finer
// than any hump of spillover x taper.
constexpr int kScanSteps = 60;

// The integral of F(t) tan(t/2) from 0 to angle: the aperture's field summed over its
// area, F(t) falling off as 1 / rho with rho = 2 f tan(t/2) the radius it lands at.
Extended ApertureField(const FeedPattern& feed, Extended angle) {
  return feed.IntegralsTo(angle).second;
}

Extended PowerWithin(const FeedPattern& feed, Extended angle) {
  return feed.IntegralsTo(angle).first;
}

// Golden-section search for the largest f(x) between lo and hi, after a scan of count
// steps has found the bracket: spillover x taper may have more than one hump for a
// measured pattern.
Extended LargestOf(const std::function<Extended(Extended)>& f, Extended lo, Extended hi,
                   int count) {
  Extended bestX = lo;
  Extended best = f(lo);
  for (int i = 1; i <= count; ++i) {
    const Extended x = lo + (hi - lo) * i / count;
    const Extended y = f(x);
    if (y > best) {
      best = y;
      bestX = x;
    }
  }
  const Extended a = std::max(lo, bestX - (hi - lo) / count);
  const Extended b = std::min(hi, bestX + (hi - lo) / count);
  // Near a maximum f changes with the square of the step, so with f good to 1e-12 the
  // place is good to about 1e-6 at best, and there the search stops. Closer, the two
  // values it compares differ by little more than their last bits, and the elementary
  // functions' last bit (which may differ between C libraries) would steer it.
  return GoldenSectionPeak(f, a, b, [](Extended from, Extended to) {
    return !(to - from > 1e-6L * std::max<Extended>(1.0L, Fabs(from)));
  });
}

}  // namespace

Extended RimHalfAngle(Extended fd) {
  return 2.0L * portable::Atan(1.0L / (4.0L * fd));
}

Extended FdOfRimHalfAngle(Extended rim) {
  return 1 / (4 * portable::Tan(rim / 2));
}

namespace {

// A share of the ideal gain, from 0 to 1: the integrals it comes from each carry their
// own 1e-12, which must not carry it past either end.
Extended Share(Extended x) {
  return std::clamp<Extended>(x, 0.0L, 1.0L);
}

// The shares from the integrals to the rim, each integral taken once.
Extended SpilloverOf(Extended within, Extended total) {
  return Share(within / total);
}

// 2 field^2 / (tan^2(rim / 2) power): the taper with the power within the rim, spillover
// x taper with all of it. Never above 1 (Cauchy and Schwarz).
Extended TaperOf(Extended field, Extended rim, Extended power) {
  const Extended half = portable::Tan(rim / 2);
  return Share(2.0L * field * field / (half * half * power));
}

Extended BlockageOf(const FeedPattern& feed, Extended fd, Extended shadowRatio, Extended rimField) {
  if (!(shadowRatio > 0)) return 1;
  if (!(shadowRatio < 1)) throw std::invalid_argument("the shadow is not smaller than the dish");
  const Extended shadowAngle = 2.0L * portable::Atan(shadowRatio / (4.0L * fd));
  // The shadow's share of the field; a field that turns over in phase past a null could
  // take it past either end.
  const Extended share = Share(ApertureField(feed, shadowAngle) / rimField);
  return (1.0L - share) * (1.0L - share);
}

}  // namespace

Extended Spillover(const FeedPattern& feed, Extended rim) {
  return SpilloverOf(PowerWithin(feed, rim), feed.TotalPower());
}

Extended Taper(const FeedPattern& feed, Extended rim) {
  return TaperOf(ApertureField(feed, rim), rim, PowerWithin(feed, rim));
}

Extended SpilloverTaper(const FeedPattern& feed, Extended rim) {
  return TaperOf(ApertureField(feed, rim), rim, feed.TotalPower());
}

RimShares SharesAtRim(const FeedPattern& feed, Extended rim) {
  const IntegrandPair integrals = feed.IntegralsTo(rim);
  const Extended within = integrals.first;
  const Extended field = integrals.second;
  return {SpilloverOf(within, feed.TotalPower()), TaperOf(field, rim, within),
          TaperOf(field, rim, feed.TotalPower()), field};
}

Extended Blockage(const FeedPattern& feed, Extended fd, Extended shadowRatio) {
  if (!(shadowRatio > 0)) return 1;
  return BlockageOf(feed, fd, shadowRatio, ApertureField(feed, RimHalfAngle(fd)));
}

Extended RuzeSurface(Extended rmsM, Extended wavelengthM) {
  const Extended phase = 4.0L * kPi * rmsM / wavelengthM;
  return portable::Exp(-phase * phase);
}

Extended FieldLevelDb(Extended field, Extended onAxis) {
  constexpr Extended kFloorDb = -100;
  const Extended level = Fabs(field / onAxis);
  if (!(level > 0)) return kFloorDb;
  return std::max(kFloorDb, 20 * portable::Log10(level));
}

Extended EdgeTaperDb(const FeedPattern& feed, Extended rim) {
  return FieldLevelDb(feed.CoPolar(rim), feed.CoPolar(0));
}

Extended SpaceLossDb(Extended rim) {
  return 20.0L * portable::Log10((1.0L + portable::Cos(rim)) / 2.0L);
}

Extended ExponentForBeamwidth(Extended beamwidthDeg) {
  return -1.0L / portable::Log10(portable::Cos(beamwidthDeg / 2.0L * kPi / 180.0L));
}

Extended BeamwidthForExponent(Extended exponent) {
  return 2.0L * portable::Acos(portable::Pow(10.0L, -1.0L / exponent)) * 180.0L / kPi;
}

namespace {

BestFit SearchBestFd(const FeedPattern& feed) {
  // Searched over the logarithm of the rim angle, from 0.1 degree to the end of the
  // pattern (or 179 degrees), so a narrow feed's long dish is found as well as a wide
  // one's deep dish.
  const Extended lo = portable::Log(0.1L * kPi / 180.0L);
  const Extended hi = portable::Log(std::min(feed.EndAngle(), 179.0L * kPi / 180.0L));
  const auto efficiency = [&feed](Extended logRim) {
    return SpilloverTaper(feed, portable::Exp(logRim));
  };
  const Extended rim = portable::Exp(LargestOf(efficiency, lo, hi, kScanSteps));
  return {FdOfRimHalfAngle(rim), SpilloverTaper(feed, rim)};
}

BestFit SearchBestCosineExponent(Extended fd) {
  const Extended rim = RimHalfAngle(fd);
  // cos^N's integrals are in closed form or over 1 - cos t: no table to make for each N.
  const auto efficiency = [rim](Extended logN) {
    return SpilloverTaper(FeedPattern::Cosine(portable::Exp(logN), true), rim);
  };
  const Extended n =
      portable::Exp(LargestOf(efficiency, portable::Log(0.01L), portable::Log(1e4L), kScanSteps));
  return {n, SpilloverTaper(FeedPattern::Cosine(n, true), rim)};
}

}  // namespace

BestFit BestFd(const FeedPattern& feed) {
  static LastAnswer<FeedPattern, BestFit> last;
  return last.Of(
      feed, [](const FeedPattern& kept, const FeedPattern& asked) { return kept.SameAs(asked); },
      [&feed] { return SearchBestFd(feed); });
}

BestFit BestCosineExponent(Extended fd) {
  static LastAnswer<Extended, BestFit> last;
  return last.Of(
      fd, [](Extended kept, Extended asked) { return kept == asked; },
      [fd] { return SearchBestCosineExponent(fd); });
}

EfficiencyBudget ComputeBudget(const FeedPattern& feed, const BudgetDish& dish) {
  EfficiencyBudget budget;
  const Extended rim = RimHalfAngle(dish.fd);
  budget.rimAngleDeg = rim * 180.0L / kPi;
  const RimShares shares = SharesAtRim(feed, rim);
  budget.spillover = shares.spillover;
  budget.taper = shares.taper;
  budget.spilloverTaper = shares.spilloverTaper;
  if (dish.diameterM > 0 && dish.shadowM > 0) {
    budget.blockage =
        BlockageOf(feed, dish.fd, dish.shadowM / dish.diameterM, shares.apertureField);
  }
  if (dish.wavelengthM > 0 && dish.surfaceRmsM > 0) {
    budget.surface = RuzeSurface(dish.surfaceRmsM, dish.wavelengthM);
  }
  budget.total = budget.spilloverTaper * budget.blockage * budget.surface;
  if (dish.diameterM > 0 && dish.wavelengthM > 0) {
    const Extended ideal = kPi * dish.diameterM / dish.wavelengthM;
    budget.gainDbi = 10.0L * portable::Log10(budget.total * ideal * ideal);
    budget.gain55Dbi = 10.0L * portable::Log10(0.55L * ideal * ideal);
  }
  budget.edgeTaperDb = EdgeTaperDb(feed, rim);
  budget.edgeTaperWithSpaceDb = budget.edgeTaperDb + SpaceLossDb(rim);
  return budget;
}

}  // namespace tarvone
