// The horn's part of a design, shared by the horn and the dish: the F/D entered after the
// frequency, and the computed horn as a design.
#pragma once

#include <optional>

#include "calc/horn.h"
#include "design/horn_design.h"
#include "numeric/extended.h"

namespace tarvone {

struct HornEntry {
  Extended frequencyGhz = 0;
  bool scaled = true;
  Extended fdRatio = 0.55L;  // the dish F/D the horn is designed for
  HornComputation horn;
};

// The horn at frequencyGhz (already within its limits). None keeps the scaled method; an
// F/D outside the formula method's limits is refused.
Designed<HornEntry> EnterHornInputs(Extended frequencyGhz,
                                    const std::optional<Extended>& formulaFdRatio);

HornDesign ComputedHornDesign(const HornEntry& entry);

}  // namespace tarvone
