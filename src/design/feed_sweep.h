// The F/D a feed is looked at over, as the design decides it: the default rows of a
// table, the least F/D whose rim is within a measured pattern, the best N at a single
// F/D, the span a plot draws, and the budget sampled along that span for the plot.
#pragma once

#include <optional>
#include <vector>

#include "design/feed_budget.h"
#include "feed/efficiency_budget.h"
#include "feed/feed_models.h"

namespace tarvone {

// Without rows asked for: the F/D ratios dishes are made in, 0.3 to 1.0 in steps of 0.05,
// beginning where the rim is within the pattern.
std::vector<Extended> DefaultFdRows(const FeedInputs& feed);
// The least F/D whose rim is within a measured pattern, 1 / (4 tan(end / 2)); 0 for a
// model whose pattern is not cut off by its data.
Extended LeastFd(const FeedInputs& feed);
// For a model that is a cos^N of its own N, at a single F/D: the best N for that dish.
std::optional<BestFit> BestExponentFor(const FeedTableInputs& inputs);

struct FdSpan {
  Extended from = 0.25L;
  Extended to = 1.0L;
  std::optional<Extended> fd;  // the dish's, for a single row
};
// The span a plot draws: the rows' own, or about a single row from 0.25 (or the least F/D)
// to 1.0 or a quarter beyond the larger of that F/D and the best.
FdSpan PlotSpan(const FeedTable& table, const FeedInputs& feed);

// The budget at one F/D of the span; blockage 1 without a shadow.
struct BudgetSample {
  Extended fd = 0;
  Extended spillover = 0;
  Extended taper = 0;
  Extended blockage = 1;
};
// points + 1 samples evenly along the span, leaving out those whose rim is beyond the
// pattern's end; shadowRatio (d / D) 0 for none.
std::vector<BudgetSample> SampleBudget(const FeedPattern& feed, const FdSpan& span,
                                       Extended shadowRatio, int points);

}  // namespace tarvone
