// Exact decimal scaling of an extended number, for the fixed-point forms of numbers shown:
// |value| * 10^k rounded to a whole number with no error at all, so the digits are the
// ones a correctly rounding printf gives, at a small part of printf's cost.
#pragma once

#include <optional>

#include "numeric/extended.h"

namespace tarvone {

using Whole128 = unsigned __int128;

enum class Ties { AwayFromZero, ToEven };

// round(|value| * 10^k) for 0 <= k <= 18, exact halves going as ties says; nothing when
// value is not finite or the result might not fit in 128 bits.
std::optional<Whole128> ScaledWhole(Extended value, int k, Ties ties);

// 10^k as a 128-bit whole number, 0 <= k <= 38.
Whole128 PowerOfTen(int k);

// The decimal digits of n, without leading zeros ("0" for 0).
void AppendDigits(Whole128 n, char*& out);

}  // namespace tarvone
