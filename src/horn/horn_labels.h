// Names of the seven horn dimensions, right-aligned in 23 characters, as the results
// file writes them in front of the values.
#pragma once

#include <array>
#include <string>

namespace tarvone {

inline const std::array<std::string, 8> HornDimensionLabel = {
    "",
    "                  Angle",
    "             Diameter B",
    "               Length B",
    "             Diameter A",
    "               Length A",
    "           Probe length",
    "         Probe position",
};

}  // namespace tarvone
