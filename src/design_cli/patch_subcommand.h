// tarvone patch: the rectangular patch feed designed from the frequency and its substrate
// by the transmission-line model, its pattern by the cavity model, and its template at 1:1.
#pragma once

#include "design_cli/subcommands.h"

namespace tarvone {

Subcommand PatchSubcommand();

}  // namespace tarvone
