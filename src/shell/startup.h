// Start-up: the platform checks, the colour argument, the graphics mode and the palette,
// then the menu loop, and at the end the exit screen.
#pragma once

#include <optional>
#include <string>

#include "host/program_end.h"

namespace tarvone {

// The colour number: leading blanks, an optional sign and digits, 0..20; anything else
// gives nothing.
std::optional<int> ParseColourArgument(const std::string& argument);

// Runs the whole program on the current host, from the start-up checks to the exit
// screen. colourArgument is the first argument that is not an option (empty if none).
// Returns how the program ended (the exit screen has run for it).
ProgramEnd RunProgram(const std::string& colourArgument);

}  // namespace tarvone
