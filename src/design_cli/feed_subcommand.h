// tarvone feed: a feed on its own against F/D, for choosing the dish to suit a feed one
// has: the budget at one F/D or a row of them, the pattern, and a plot of both.
#pragma once

#include <vector>

#include "design_cli/subcommands.h"
#include "options/option_table.h"

namespace tarvone {

const std::vector<OptionRow>& FeedSubcommandOptions();
DesignOutput ProduceFeed(const OptionValues& values, const ReportDateSource& date);

}  // namespace tarvone
