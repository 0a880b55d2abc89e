// The horn's part of a design, shared by the horn and the dish: the F/D entered after the
// frequency (already in the tables), and the computed horn read back.
#pragma once

#include <optional>

#include "design/horn_design.h"
#include "numeric/extended.h"

namespace tarvone {

// None keeps the scaled method; an F/D outside the formula method's limits is refused.
std::optional<Refusal> EnterHornInputs(const std::optional<Extended>& formulaFdRatio);

// The horn as the tables hold it after the computation.
HornDesign ComputedHornDesign();

}  // namespace tarvone
