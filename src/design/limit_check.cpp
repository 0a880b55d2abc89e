/*
 * Tests design inputs for finiteness and range and words the refusal for the limit broken. An
 * empty optional means the value passed, so callers return a refusal as soon as they hold one.
 */
#include "design/limit_check.h"

#include <cmath>

#include "number_text/format_value.h"
#include "numeric/extended.h"

namespace tarvone {

std::string LimitShown(Extended limit) {
  const std::string text = FormatValue(limit, 1);
  // FormatValue must give at least one character that is not a blank, or substr would throw
  // std::out_of_range.
  return text.substr(text.find_first_not_of(' '));
}

std::optional<Refusal> CheckFinite(
    std::initializer_list<std::pair<DesignInput, std::optional<Extended>>> inputs) {
  // The first offending input in the caller's order is the one reported.
  for (const auto& [input, value] : inputs) {
    if (value && !IsFinite(*value)) {
      return Refusal{input, "is not a finite number", std::nullopt, ""};
    }
  }
  return std::nullopt;
}

std::optional<Refusal> CheckWithin(DesignInput input, Extended value, const Limits& limits,
                                   const LimitWords& words) {
  if (value < limits.min) {
    return Refusal{input, "is below " + words.below + " " + LimitShown(limits.min) + words.unit,
                   std::nullopt, words.belowWhy};
  }
  if (value > limits.max) {
    return Refusal{input, "is above " + words.above + " " + LimitShown(limits.max) + words.unit,
                   std::nullopt, words.aboveWhy};
  }
  return std::nullopt;
}

}  // namespace tarvone
