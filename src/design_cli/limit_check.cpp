/*
 * Compares a given value with its limits and words the refusal, and builds quantities of fixed
 * width for the text lines.
 */
#include "design_cli/limit_check.h"

#include "entry/format_value.h"
#include "options/usage_error.h"

namespace tarvone {

std::string LimitShown(long double limit) {
  const std::string text = FormatValue(limit, 1);
  // Drops the padding in front, which would leave a gap inside a sentence.
  return text.substr(text.find_first_not_of(' '));
}

void CheckWithin(const GivenValue& given, long double min, long double max,
                 const LimitWords& words) {
  // Strict comparisons, so a value equal to a limit passes. The message quotes the value as given,
  // not the converted number.
  if (given.value < min) {
    throw UsageError{given.option + " " + given.shown + " is below " + words.below + " " +
                     LimitShown(min) + words.unit + words.belowWhy};
  }
  if (given.value > max) {
    throw UsageError{given.option + " " + given.shown + " is above " + words.above + " " +
                     LimitShown(max) + words.unit + words.aboveWhy};
  }
}

Quantity FixedQuantity(const std::string& key, QuantityUnit unit, long double value,
                       const std::string& label, int decimals) {
  return Quantity{
      key,           unit, value, RightAligned(label, 24), FixedPointText(value, 8, decimals),
      UnitText(unit)};
}

}  // namespace tarvone
