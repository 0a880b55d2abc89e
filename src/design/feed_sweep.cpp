/*
 * Decides at which F/D ratios a feed's budget is tabulated and plotted. The least F/D that a
 * measured pattern can serve is a floor for the default rows and for the plot span around a single
 * row. SampleBudget then walks a span such as PlotSpan returns and drops the points whose rim lies
 * outside the pattern.
 */
#include "design/feed_sweep.h"

#include <algorithm>

#include "numeric/extended_math.h"

namespace tarvone {
namespace {

constexpr Extended kDefaultFrom = 0.3L;
constexpr Extended kDefaultTo = 1.0L;
constexpr Extended kDefaultStep = 0.05L;

}  // namespace

Extended LeastFd(const FeedInputs& feed) {
  if (!FeedModelOf(feed.model).measured) return 0;
  const Extended end = feed.pattern.back().angleDeg * kPiExtended / 180;
  return FdOfRimHalfAngle(end);
}

std::vector<Extended> DefaultFdRows(const FeedInputs& feed) {
  // The floor is rounded up to a whole step: a least F/D of 0.42 is 8.4 steps, so the rows begin
  // at 9 steps, 0.45. Taking off 1e-9 keeps a quotient that rounding left a hair above a whole
  // number from skipping a row.
  const Extended from =
      std::max<Extended>(kDefaultFrom, Ceil(LeastFd(feed) / kDefaultStep - 1e-9L) * kDefaultStep);
  // A counted row: adding the step to a value far above 1 would leave it as it was (a
  // pattern ending next to its axis once looped so for ever).
  constexpr int kMostRows = 1000;
  const Extended to = std::max<Extended>(kDefaultTo, from);
  // From 0.3 to 1.0 is 14 steps and so 15 rows; the 1e-9 keeps rounding from losing the last one.
  // When from is above 1.0, to equals it and a single row is left.
  const int count =
      std::min<int>(kMostRows, static_cast<int>(Floor((to - from) / kDefaultStep + 1e-9L)) + 1);
  std::vector<Extended> ratios;
  for (int i = 0; i < count; ++i) ratios.push_back(from + i * kDefaultStep);
  return ratios;
}

std::optional<BestFit> BestExponentFor(const FeedTableInputs& inputs) {
  if (inputs.fdRatios.size() != 1 || !FeedModelOf(inputs.feed.model).searchesExponent) {
    return std::nullopt;
  }
  return BestCosineExponent(inputs.fdRatios.front());
}

FdSpan PlotSpan(const FeedTable& table, const FeedInputs& feed) {
  FdSpan span;
  if (table.rows.size() > 1) {
    span.from = table.rows.front().fdRatio;
    span.to = table.rows.back().fdRatio;
  } else {
    // The table must hold at least one row, as front() of an empty vector is undefined.
    const Extended fd = table.rows.front().fdRatio;
    span.fd = fd;
    span.from = std::max<Extended>({0.25L, LeastFd(feed)});
    // A row below the floor pulls the start down to itself, so the dish's own F/D is inside the
    // span.
    span.from = std::min(span.from, fd);
    span.to = std::max<Extended>(1.0L, 1.25L * std::max(fd, table.bestFd.value));
  }
  return span;
}

std::vector<BudgetSample> SampleBudget(const FeedPattern& feed, const FdSpan& span,
                                       Extended shadowRatio, int points) {
  std::vector<BudgetSample> samples;
  for (int i = 0; i <= points; ++i) {
    // points must be above 0, as it is the divisor; both ends of the span are sampled.
    const Extended fd = span.from + (span.to - span.from) * i / points;
    const Extended rim = RimHalfAngle(fd);
    if (rim > feed.EndAngle()) continue;  // the pattern does not reach the rim
    const RimShares shares = SharesAtRim(feed, rim);
    BudgetSample sample{fd, shares.spillover, shares.taper, 1};
    if (shadowRatio > 0) sample.blockage = Blockage(feed, fd, shadowRatio);
    samples.push_back(sample);
  }
  return samples;
}

}  // namespace tarvone
