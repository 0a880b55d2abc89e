// A design that cannot be made from its inputs comes back as a refusal: which input, the
// limit it broke and why that limit is where it is, in words a message can carry whole.
// An arithmetic fault inside the core's calculation is no refusal: it throws ProgramEnd
// (host/program_end.h), as it ends the screens.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "calc/shown_limit.h"
#include "numeric/extended.h"

namespace tarvone {

// Every input a design takes, so a caller can say which of its own fields was refused.
enum class DesignInput {
  Frequency,
  Diameter,
  FdRatio,
  FocalDistance,
  Depth,
  Step,
  HubDiameter,
  Ribs,
  SurfaceRms,
  HornFdRatio,
  WireDiameter,
  WireSpacing,
  RimWidth,
  RimHeight,
  RimDepth,
  Feed,         // the feed model and its value
  Blockage,     // the central shadow's diameter
  FeedFdRatio,  // an F/D the feed's budget is asked at
};

struct Refusal {
  DesignInput input;
  // What the value broke, with the limit as the screens show it and its unit:
  // "is below the smallest diameter 0.925 m", "is negative", "is less than".
  std::string limit;
  // When the limit is another input's value ("--height is less than --width"), that input.
  std::optional<DesignInput> limitInput = std::nullopt;
  // Why the limit is where it is, as it follows the limit: " at 1.296 GHz (4 wavelengths)".
  std::string reason;
};

// A design, or why there is none.
template <typename Design>
using Designed = std::variant<Design, Refusal>;

}  // namespace tarvone
