// Arithmetic faults. Calculations run with the floating-point traps for division by
// zero, overflow and invalid operations enabled, so a fault ends the program through the
// exit screen (codes 200, 205, 207, with the faulting instruction's address) instead of
// putting a NaN on the screen.
#pragma once

namespace tarvone {

// Runs calculation with the traps on; a fault throws ProgramEnd after the traps are off
// again. The calculation must own no objects that need destroying: the signal handler
// leaves it by siglongjmp.
void RunWithFpTraps(void (*calculation)());

}  // namespace tarvone
