// Keys from the terminal while no window is open (the exit screen after a failed start).
#pragma once

#include <cstdint>

namespace tarvone {

bool StandardInputIsTerminal();
// One key byte from a terminal in raw mode (Enter 13), or 13 at end of input.
std::uint8_t ReadTerminalKey();

}  // namespace tarvone
