// Why a feed cannot be designed from its inputs: which of the designer's inputs, the limit
// it broke with its unit, and why the limit is where it is, in words a message carries
// whole after the option and the value as given ("--turns 500 is above 40 turns: ...").
#pragma once

#include <string>
#include <variant>

#include "numeric/extended.h"

namespace tarvone {

// The inputs the three designers take, so a caller can name its own option for each.
enum class FeedDesignInput {
  Frequency,
  CanDiameter,
  FdRatio,
  Turns,
  Pitch,
  Circumference,
  SubstrateHeight,
  Permittivity,
};

struct FeedDesignRefusal {
  FeedDesignInput input;
  std::string limit;   // "is above the most, 40 turns"
  std::string reason;  // ": beyond it the helix beams narrower than any dish's rim"
};

template <typename Design>
using FeedDesigned = std::variant<Design, FeedDesignRefusal>;

}  // namespace tarvone
