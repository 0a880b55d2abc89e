// tarvone noise: what the station will hear. The dish (with a feed's budget and a mesh),
// the sky, the ground and the receiver in; T_sys, G/T, the sun's and the moon's noise and
// the moon echo's S/N out, with the model they come from. --compare-feeds puts every feed
// model on the dish, sorted by G/T; --plot draws gain and G/T against F/D.
#pragma once

#include <vector>

#include "design_cli/subcommands.h"
#include "options/option_table.h"

namespace tarvone {

const std::vector<OptionRow>& NoiseSubcommandOptions();

DesignOutput ProduceNoise(const OptionValues& values, const ReportDateSource& date);

}  // namespace tarvone
