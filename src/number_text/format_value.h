// FormatValue: the one display form of numbers on screen and in the results file, about
// four significant digits in a field of at least six characters (1.296, 10.00, 250.0,
// 2500).
#pragma once

#include <cstdint>
#include <string>

#include "numeric/extended.h"

namespace tarvone {

// trim of 7 or more asks for one decimal fewer where there would be two or three.
// Magnitudes below 0.001 (other than 0) and of 10,000,000 and above, which the decimals
// table does not cover, are shown in a compact exponent form such as 9.3E-4 or 1.23E7:
// up to three significant digits, as many as fit in six characters.
std::string FormatValue(Extended value, std::uint8_t trim);

// The decimal exponent of value as its 15-significant-digit scientific text shows it,
// so 9.9999999999999999 counts as 1.0E+1. Zero gives 0.
int DisplayExponent(Extended value);

}  // namespace tarvone
