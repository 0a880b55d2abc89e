// A feed's efficiency as the reports give it: beside a dish, a group of its own
// ("Efficiency with this feed"); on its own (tarvone feed), a table against F/D and the
// pattern against angle, as text, JSON or CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/feed_budget.h"
#include "design_cli/design_inputs.h"
#include "design_cli/design_report.h"

namespace tarvone {

// model is the --feed text as given.
ReportGroup EfficiencyGroup(const FeedBudgetDesign& design, const std::string& model);

// The pattern's levels against the axis, every 5 degrees from it to the pattern's end and
// at the end itself.
struct FeedPatternRow {
  Extended angleDeg = 0;
  Extended eDb = 0;
  Extended hDb = 0;
};
std::vector<FeedPatternRow> FeedPatternRows(const FeedPattern& feed);

struct FeedTableReport {
  std::string model;
  FeedTable table;
  std::optional<BestFit> bestExponent;  // cos and bw10 at a single F/D
  std::vector<FeedPatternRow> pattern;  // FeedPatternRows of the table's feed
};

std::string RenderFeedTable(const FeedTableReport& report, const OutputChoice& choice);

}  // namespace tarvone
