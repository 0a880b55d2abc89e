/*
 * Passes limits through their display text and back, so both ends of a range lose undisplayed
 * digits.
 */
#include "calc/shown_limit.h"

#include "number_text/decimal_text.h"
#include "number_text/format_value.h"

namespace tarvone {

std::string ShownLimitText(Extended limit) {
  return FormatValue(limit, 1).substr(0, 10);
}

Extended ShownLimit(Extended limit) {
  Extended shown = 0;
  // A nonzero code from the conversion discards shown and keeps the unrounded limit.
  return ConvertDecimalText(ShownLimitText(limit), shown) == 0 ? shown : limit;
}

Limits ShownLimits(Limits limits) {
  return {ShownLimit(limits.min), ShownLimit(limits.max)};
}

}  // namespace tarvone
