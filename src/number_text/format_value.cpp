#include "number_text/format_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "number_text/exact_decimal.h"
#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

constexpr int kMinimumWidth = 6;

std::string RightAligned(const std::string& text) {
  if (static_cast<int>(text.size()) >= kMinimumWidth) return text;
  return std::string(kMinimumWidth - text.size(), ' ') + text;
}

// Mantissa with digits - 1 decimals, then E and the exponent without plus sign or
// leading zeros: 9.3E-4, 1.23E7.
std::string CompactExponentForm(Extended value, int digits) {
  const std::string text = ExponentFormText(value, digits - 1);
  const std::size_t e = text.find('e');
  return text.substr(0, e) + "E" + std::to_string(std::atoi(text.c_str() + e + 1));
}

}  // namespace

int DisplayExponent(Extended value) {
  if (value == 0) return 0;
  // The exponent E of 15 significant digits is the one that puts round(|value| 10^(14-E))
  // in [10^14, 10^15), with printf's ties to even; the logarithm only gives the first guess.
  const Extended magnitude = Fabs(value);
  if (IsFinite(magnitude) && magnitude >= 1e-4L && magnitude < 1e14L) {
    int e = static_cast<int>(Floor(Log10(magnitude)));
    for (int tries = 0; tries < 3; ++tries) {
      const auto digits = ScaledWhole(value, 14 - e, Ties::ToEven);
      if (!digits) break;
      if (*digits >= PowerOfTen(15)) {
        ++e;
      } else if (*digits < PowerOfTen(14)) {
        --e;
      } else {
        return e;
      }
      if (e < -4 || e > 14) break;
    }
  }
  const std::string text = ExponentFormText(value, 14);
  const std::size_t e = text.find('e');
  return e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
}

std::string FormatValue(Extended value, std::uint8_t trim) {
  const int e = DisplayExponent(value);
  int decimals;
  if (e >= 3 && e <= 6) {
    decimals = 0;
  } else if (e == 2) {
    decimals = 1;
  } else if (e == 1) {
    decimals = 2;
  } else if (e >= -3 && e <= 0) {
    decimals = 3;
  } else {
    std::string text;
    for (int digits = 3; digits >= 1; --digits) {
      text = CompactExponentForm(value, digits);
      if (static_cast<int>(text.size()) <= kMinimumWidth) break;
    }
    return RightAligned(text);
  }
  if (trim >= 7 && decimals > 1) --decimals;
  return FixedText(value, kMinimumWidth, decimals, Ties::AwayFromZero);
}

}  // namespace tarvone
