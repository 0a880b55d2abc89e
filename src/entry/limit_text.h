// Recomputed limits are stored as the number their shown text reads, so the limit on
// the screen is exactly the one enforced (a computed 2.50999 is shown and kept as 2.510).
#pragma once

#include <string>

#include "numeric/extended.h"

namespace tarvone {

extern std::string LimitText;

// The first 10 characters of FormatValue(limit, 1); limit := the number they read.
std::string KeepLimitAsShown(Extended& limit);

// LimitText := the first 10 characters of FormatValue(limit, 1); limit := the number
// LimitText reads; LimitText written at (col, row) with the TextAttr in force.
void DrawLimitAsShown(Extended& limit, int col, int row);

}  // namespace tarvone
