// A pattern file's bytes: either a table the budget can take (at least two samples from 0
// degrees, the angles rising to between 3 and 180, every level within -300 to 300 dB) or
// no samples and a reason with its line; a table read gives, at an F/D its pattern reaches
// and at its best F/D, shares from 0 to 1 and, where any of the field lights the dish
// outside the shadow, a finite gain.
#include <cstdlib>
#include <string>

#include "feed/efficiency_budget.h"
#include "feed/feed_model.h"
#include "feed/pattern_file.h"
#include "fuzz/fuzz_target.h"
#include "numeric/portable_math.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void RequireShare(tarvone::Extended share) {
  Require(share >= 0 && share <= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvone;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const PatternTable table = ReadPatternTable(text);
  if (!table.error.empty()) {
    Require(table.samples.empty());
    Require(table.errorLine >= 0 && static_cast<std::size_t>(table.errorLine) <= size + 1);
    return 0;
  }
  Require(table.samples.size() >= 2 && table.samples.front().angleDeg == 0);
  for (std::size_t i = 0; i < table.samples.size(); ++i) {
    const PatternSample& s = table.samples[i];
    if (i > 0) Require(s.angleDeg > table.samples[i - 1].angleDeg);
    for (const Extended level : {s.ePlaneDb, s.hPlaneDb}) {
      Require(level >= kLowestPatternLevelDb && level <= kHighestPatternLevelDb);
    }
    if (!table.twoPlanes) Require(s.ePlaneDb == s.hPlaneDb);
  }
  const Extended end = table.samples.back().angleDeg;
  Require(end >= kLeastPatternEndDeg && end <= 180);

  FeedInputs inputs;
  inputs.model = FeedModel::Pattern;
  inputs.pattern = table.samples;
  inputs.patternTwoPlanes = table.twoPlanes;
  const Feed feed = MakeFeed(inputs, 0);
  // The least F/D whose rim the pattern reaches, or 0.3 where it reaches further.
  const Extended least = 1 / (4 * portable::Tan(end * kPiExtended / 360));
  BudgetDish dish;
  dish.fd = least * (1 + 1e-9L) > 0.3L ? least * (1 + 1e-9L) : Extended(0.3L);
  dish.diameterM = 1;
  dish.wavelengthM = 0.03L;
  dish.shadowM = 0.1L;
  const EfficiencyBudget budget = ComputeBudget(feed.pattern, dish);
  for (const Extended share :
       {budget.spillover, budget.taper, budget.spilloverTaper, budget.blockage, budget.total}) {
    RequireShare(share);
  }
  // A field all within the shadow leaves no gain (the design refuses it); any other, a
  // finite one.
  Require(!(budget.total > 0) || IsFinite(budget.gainDbi));
  Require(IsFinite(budget.edgeTaperDb));
  const BestFit best = BestFd(feed.pattern);
  RequireShare(best.efficiency);
  Require(IsFinite(best.value) && best.value > 0);
  return 0;
}
