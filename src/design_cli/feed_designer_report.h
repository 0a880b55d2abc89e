// What the can, helix and patch subcommands share: their refusals as usage errors naming
// the option as given, and the budget of the designed feed at an F/D as report lines.
#pragma once

#include <map>
#include <string>

#include "design_cli/design_report.h"
#include "design_cli/given_value.h"
#include "feed_design/feed_design_figures.h"
#include "feed_design/feed_design_refusal.h"
#include "options/usage_error.h"

namespace tarvone {

// The options each of the designer's inputs was given by.
using GivenFeedInputs = std::map<FeedDesignInput, GivenValue>;

// "--turns 500 is outside 1 to 40 turns: ..."; an input given by no option is named by the
// designer's own word for it.
UsageError FeedDesignError(const FeedDesignRefusal& refusal, const GivenFeedInputs& given);

template <typename Design>
Design FeedDesignOrRefusal(FeedDesigned<Design> designed, const GivenFeedInputs& given) {
  if (const auto* refusal = std::get_if<FeedDesignRefusal>(&designed)) {
    throw FeedDesignError(*refusal, given);
  }
  return std::get<Design>(std::move(designed));
}

// The budget at an F/D as a group of the report: key "best" or "at_fd".
ReportGroup FdFiguresGroup(const std::string& key, const std::string& heading,
                           const FeedFdFigures& figures);

// The frequency and wavelength at the head of a designed feed's report.
ReportSection FrequencySection(Extended frequencyGhz, Extended wavelengthMm);

}  // namespace tarvone
