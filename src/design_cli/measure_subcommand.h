// tarvone measure: a dish one already has, from a table of its measurements; the
// paraboloid that fits them, where its focus is, its surface error and what that costs.
#pragma once

#include <vector>

#include "design_cli/subcommands.h"
#include "options/option_table.h"

namespace tarvone {

const std::vector<OptionRow>& MeasureSubcommandOptions();
DesignOutput ProduceMeasure(const OptionValues& values, const ReportDateSource& date);

}  // namespace tarvone
