#include "entry/format_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarvone {

namespace {

constexpr int kMinimumWidth = 6;

std::string RightAligned(const std::string& text) {
  if (static_cast<int>(text.size()) >= kMinimumWidth) return text;
  return std::string(kMinimumWidth - text.size(), ' ') + text;
}

// Mantissa with digits - 1 decimals, then E and the exponent without plus sign or
// leading zeros: 9.3E-4, 1.23E7.
std::string CompactExponentForm(long double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, value);
  char* e = std::strchr(buffer, 'e');
  const int exponent = std::atoi(e + 1);
  *e = '\0';
  return std::string(buffer) + "E" + std::to_string(exponent);
}

// A value exactly halfway between two shown numbers (0.0625 to three decimals, D / 16 of a
// 1 m dish) rounds away from zero, as a builder reading the table expects; printf alone
// would round it to even.
long double AwayFromZeroOnTies(long double value, int decimals) {
  char buffer[192];
  std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals + 40, value);
  const char* point = std::strchr(buffer, '.');
  if (point == nullptr) return value;
  const char* rest = point + 1 + decimals;
  if (*rest != '5') return value;
  for (const char* p = rest + 1; *p != '\0'; ++p) {
    if (*p != '0') return value;
  }
  return std::nextafter(value, value > 0 ? HUGE_VALL : -HUGE_VALL);
}

}  // namespace

int DisplayExponent(long double value) {
  if (value == 0) return 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14Le", value);
  const char* e = std::strchr(buffer, 'e');
  return e == nullptr ? 0 : std::atoi(e + 1);
}

std::string FormatValue(long double value, std::uint8_t trim) {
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
  return FixedPointText(value, kMinimumWidth, decimals);
}

std::string FixedPointText(long double value, int width, int decimals) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals,
                AwayFromZeroOnTies(value, decimals));
  return buffer;
}

}  // namespace tarvone
