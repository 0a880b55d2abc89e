// Refusing a value outside the limits in force, with a message that names the option,
// the value, the limit and why.
#pragma once

#include <string>

#include "design_cli/design_report.h"
#include "design_cli/given_value.h"

namespace tarvone {

// A limit as the screens show it, without leading blanks: 0.925, 100.0, 2.510.
std::string LimitShown(long double limit);

struct LimitWords {
  std::string below;     // "the smallest diameter"
  std::string above;     // "the largest diameter"
  std::string unit;      // " m", or "" for a ratio
  std::string belowWhy;  // " at 1.296 GHz (4 wavelengths)", may be empty
  std::string aboveWhy;
};

// Both limits inclusive, as on the screens. Throws UsageError:
// "--diameter 0.3 m is below the smallest diameter 0.925 m at 1.296 GHz (4 wavelengths)".
void CheckWithin(const GivenValue& given, long double min, long double max,
                 const LimitWords& words);

inline const LimitWords kFrequencyWords = {"the lowest frequency", "the highest frequency", " GHz",
                                           "", ""};

// A quantity for the text lines: label right-aligned to 24, value with decimals in 8.
Quantity FixedQuantity(const std::string& key, QuantityUnit unit, long double value,
                       const std::string& label, int decimals);

}  // namespace tarvone
