// The exit screen: says why the program ended, waits for a key when there is something
// to read, and gives the display back in text mode.
#pragma once

#include "host/program_end.h"

namespace tarvone {

void ExitScreen(const ProgramEnd& end);

}  // namespace tarvone
