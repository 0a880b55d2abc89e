// tarvone helix: the axial-mode helix feed designed from the frequency and its turns (or
// the dish's F/D), by Kraus's formulas, and its winding guide at 1:1.
#pragma once

#include "design_cli/subcommands.h"

namespace tarvone {

Subcommand HelixSubcommand();

}  // namespace tarvone
