// Text to number: the one reading of a typed decimal, shared by the value fields, the
// limits kept as shown and the command lines' values.
#pragma once

#include <string>

#include "numeric/extended.h"

namespace tarvone {

// The decimal conversion of a typed number: leading blanks skipped, an optional sign, digits
// with at most one point (digits may be missing on either side; a lone point is 0), an
// optional exponent (E or e, sign, digits), nothing after. Returns 0 on success, else
// the 1-based position of the first unusable character; value is 0 on failure.
int ConvertDecimalText(const std::string& text, Extended& value);

}  // namespace tarvone
