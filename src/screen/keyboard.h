// Raw keys, the tick count, waits and the refusal tone, over the host.
#pragma once

#include <cstdint>

#include "host/scan_codes.h"

namespace tarvone {

// DOS direct console input without echo: a character code, or 0 and then the scan code.
std::uint8_t ReadKey();
// DOS input status: 255 when a key is waiting, else 0.
std::uint8_t InputStatus();
// The BIOS tick count at 0040:006C, 18.2 per second.
std::uint32_t BiosTickCount();
// The BIOS wait service.
void BiosWait(std::uint32_t microseconds);
// Shows what was drawn, then lets the host sleep until a key is waiting or the tick count
// reaches tick, whichever comes first: for a polling loop that has nothing to do before
// then. A host may return sooner.
void WaitForKeyOrTick(std::uint32_t tick);
// The refusal tone, about 877 Hz (1,193,182 Hz / 1360) for 0.4 s; returns when it ended.
void Beep();

inline constexpr unsigned kBeepHertz = 877;
inline constexpr unsigned kBeepMilliseconds = 400;

}  // namespace tarvone
