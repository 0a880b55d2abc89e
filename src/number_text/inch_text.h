// Inches for builders who measure in them: a decimal form and the nearest sixteenth.
#pragma once

#include <string>

#include "numeric/extended.h"

namespace tarvone {

// mm to the nearest 1/16 in, reduced: "196 7/8", "3/16", "-1 1/2", "0".
std::string SixteenthsText(Extended mm);

}  // namespace tarvone
