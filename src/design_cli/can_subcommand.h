// tarvone can: the coffee-can feed designed from the frequency and its diameter or the
// dish's F/D, its budget at the best F/D, and its strip template at 1:1.
#pragma once

#include "design_cli/subcommands.h"

namespace tarvone {

Subcommand CanSubcommand();

}  // namespace tarvone
