#include "entry/format_value.h"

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
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", kMinimumWidth, decimals, value);
  return buffer;
}

}  // namespace tarvone
