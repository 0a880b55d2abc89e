// A limit as the screens show it and keep it: the number its shown text reads, so the
// limit on the screen is exactly the one enforced (a computed 2.50999 is shown and kept as
// 2.510).
#pragma once

#include <string>

#include "numeric/extended.h"

namespace tarvone {

// The first 10 characters of FormatValue(limit, 1), as the limit columns show it.
std::string ShownLimitText(Extended limit);

// The number ShownLimitText(limit) reads (limit itself should the text not read).
Extended ShownLimit(Extended limit);

// The limits a screen enforces on one of its rows, both inclusive.
struct Limits {
  Extended min = 0;
  Extended max = 0;
};

// Both ends of a range, each as the number it shows.
Limits ShownLimits(Limits limits);

}  // namespace tarvone
