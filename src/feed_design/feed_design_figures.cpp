/*
 * Gives the designers a wavelength for a frequency, and the budget figures of a pattern at a
 * chosen F/D or at its best one.
 */
#include "feed_design/feed_design_figures.h"

#include "feed/efficiency_budget.h"

namespace tarvone {

namespace {
constexpr Extended kSpeedOfLight = 299792458.0L;  // m/s
}  // namespace

Extended WavelengthM(Extended frequencyGhz) {
  return kSpeedOfLight / (frequencyGhz * 1e9L);
}

FeedFdFigures FiguresAt(const FeedPattern& pattern, Extended fd) {
  BudgetDish dish;
  dish.fd = fd;
  const EfficiencyBudget budget = ComputeBudget(pattern, dish);
  // Filled by position, so the order must match the members of FeedFdFigures.
  return {fd,
          budget.rimAngleDeg,
          budget.spillover,
          budget.taper,
          budget.spilloverTaper,
          budget.edgeTaperDb,
          budget.edgeTaperWithSpaceDb};
}

FeedFdFigures BestFiguresOf(const FeedPattern& pattern) {
  return FiguresAt(pattern, BestFd(pattern).value);
}

}  // namespace tarvone
