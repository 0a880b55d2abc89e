// A number with a fixed count of decimals, the one fixed-point form every text of the
// program uses. The rounding is named at each use: the screens, the results file and the
// reports round an exact half away from zero, as a builder reading a table expects (1562.5
// to no decimals is 1563); the feed's texts round it to even, as printf does.
#pragma once

#include <string>

#include "number_text/exact_decimal.h"
#include "numeric/extended.h"

namespace tarvone {

// value rounded to decimals (the nearest; an exact half as ties says), padded with
// leading blanks to width (a longer text is not cut). The rest of the digits are those
// of the exact binary value, correctly rounded.
std::string FixedText(Extended value, int width, int decimals, Ties ties);

// A text that shows zero without its minus sign: "-0.00" becomes "0.00", "  -0" becomes
// "   0"; any other text is returned as it is.
std::string WithoutNegativeZero(std::string text);

}  // namespace tarvone
