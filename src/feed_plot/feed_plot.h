// One sheet that shows what a feed does on a dish: spillover, taper, blockage and their
// product against F/D, beside the feed's pattern in dB against the angle off its axis,
// with the best F/D and the rim's angle marked. Drawn in black and grey only, the curves
// told apart by width and dashes and named in a key, so that it prints in black and white.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/feed_sweep.h"
#include "feed/efficiency_budget.h"
#include "feed/feed_pattern.h"
#include "template/sheet.h"

namespace tarvone {

// The budget's curves are drawn through this many intervals of the span.
inline constexpr int kFeedPlotSamples = 240;

struct FeedPlotRequest {
  std::string title;     // "Feed cos:2"
  std::string subtitle;  // what the feed was taken to be
  std::string footer;    // the program and version
  const FeedPattern* feed = nullptr;
  Extended fdFrom = 0.25L;
  Extended fdTo = 1.0L;
  std::optional<Extended> fd;  // the dish's; else the rim is marked at the best F/D
  Extended shadowRatio = 0;    // d / D; with a shadow the blockage and its product show
  // The budget from fdFrom to fdTo (SampleBudget of design/feed_sweep.h), each sample's
  // rim within the pattern.
  std::vector<BudgetSample> samples;
  BestFit best;
};

templates::Sheet FeedPlotSheet(const FeedPlotRequest& request);

enum class PlotFormat { Svg, Png };

// The file's bytes; empty, with `error` set, when the drawing fails.
std::string FeedPlotBytes(const templates::Sheet& sheet, PlotFormat format, std::string& error);

}  // namespace tarvone
