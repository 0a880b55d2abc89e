// The PC's timer tick: 1,193,182 Hz / 65536 = 18.2065 ticks per second, counted from a
// microsecond clock (virtual on the headless host, monotonic in the window).
#pragma once

#include <cstdint>

namespace tarvone {

inline constexpr std::uint64_t kTimerHz = 1193182;
inline constexpr std::uint64_t kTimerDivisor = 65536;

constexpr std::uint64_t TickOf(std::uint64_t micros) {
  return micros * kTimerHz / (kTimerDivisor * 1000000);
}

// First microsecond of a tick, rounded up so TickOf gives that tick back.
constexpr std::uint64_t StartOfTick(std::uint64_t tick) {
  return (tick * kTimerDivisor * 1000000 + kTimerHz - 1) / kTimerHz;
}

static_assert(TickOf(StartOfTick(7)) == 7 && TickOf(StartOfTick(7) - 1) == 6);

}  // namespace tarvone
