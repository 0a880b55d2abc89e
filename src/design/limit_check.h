// Checking a value against the limits in force, as the screens do when a value is
// committed, and the words a refusal gives for each side.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "design/refusal.h"
#include "numeric/extended.h"

namespace tarvone {

// A limit as the screens show it, without leading blanks: 0.925, 100.0, 2.510.
std::string LimitShown(Extended limit);

struct LimitWords {
  std::string below;     // "the smallest diameter"
  std::string above;     // "the largest diameter"
  std::string unit;      // " m", or "" for a ratio
  std::string belowWhy;  // " at 1.296 GHz (4 wavelengths)", may be empty
  std::string aboveWhy;
};

inline const LimitWords kFrequencyWords = {"the lowest frequency", "the highest frequency", " GHz",
                                           "", ""};

// An input that is not a number, or is infinite, is refused before any limit is looked at:
// no comparison with a limit refuses NaN. Inputs not given are passed as none.
std::optional<Refusal> CheckFinite(
    std::initializer_list<std::pair<DesignInput, std::optional<Extended>>> inputs);

// Both limits inclusive, as on the screens: none within them, else
// {input, "is below the smallest diameter 0.925 m", " at 1.296 GHz (4 wavelengths)"}.
std::optional<Refusal> CheckWithin(DesignInput input, Extended value, const Limits& limits,
                                   const LimitWords& words);

}  // namespace tarvone
