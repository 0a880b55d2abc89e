#include "entry/format_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "entry/exact_decimal.h"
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

// An exact tie at decimals: value * 10^decimals is an odd number of halves. Since
// 10^decimals = 2^decimals 5^decimals, that holds exactly when value * 2^(decimals + 1) is
// an odd whole number, and scaling by a power of two is exact.
bool IsExactTie(Extended value, int decimals) {
  if (!IsFinite(value)) return false;
  const Extended halves = Ldexp(value, decimals + 1);
  return halves == Trunc(halves) && Fmod(halves, 2.0L) != 0;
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
  return FixedPointText(value, kMinimumWidth, decimals);
}

// An exact half rounds away from zero (0.0625 to three decimals, D / 16 of a 1 m dish,
// shows as 0.063), as a builder reading the table expects; printf alone would round it to
// even. The scaling is exact, so only true halves count as ties.
std::string FixedPointText(Extended value, int width, int decimals) {
  const auto scaled = ScaledWhole(value, decimals, Ties::AwayFromZero);
  if (!scaled || width > 64) {
    // Not finite or too large for the whole-number form: printf's digits, an exact half
    // first moved one step away from zero.
    const Extended shown =
        IsExactTie(value, decimals)
            ? NextAfter(value, value > 0 ? InfinityExtended() : -InfinityExtended())
            : value;
    return FixedFormText(shown, width, decimals);
  }
  char digits[64];
  char* out = digits;
  if (SignBit(value)) *out++ = '-';
  const Whole128 unit = PowerOfTen(decimals);
  AppendDigits(*scaled / unit, out);
  if (decimals > 0) {
    *out++ = '.';
    Whole128 rest = *scaled % unit;
    for (int i = decimals - 1; i >= 0; --i) {
      const Whole128 place = PowerOfTen(i);
      *out++ = static_cast<char>('0' + static_cast<int>(rest / place));
      rest %= place;
    }
  }
  const int length = static_cast<int>(out - digits);
  std::string text(length < width ? width - length : 0, ' ');
  text.append(digits, out);
  return text;
}

}  // namespace tarvone
