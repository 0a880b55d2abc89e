#include "number_text/fixed_text.h"

#include <cmath>

#include "numeric/extended_math.h"

namespace tarvone {

namespace {

// An exact tie at decimals: value * 10^decimals is an odd number of halves. Since
// 10^decimals = 2^decimals 5^decimals, that holds exactly when value * 2^(decimals + 1) is
// an odd whole number, and scaling by a power of two is exact.
bool IsExactTie(Extended value, int decimals) {
  if (!IsFinite(value)) return false;
  const Extended halves = Ldexp(value, decimals + 1);
  return halves == Trunc(halves) && Fmod(halves, 2.0L) != 0;
}

// An exact half rounds away from zero (0.0625 to three decimals, D / 16 of a 1 m dish,
// shows as 0.063), as a builder reading the table expects; printf alone would round it to
// even. The scaling is exact, so only true halves count as ties.
std::string HalvesAwayFromZero(Extended value, int width, int decimals) {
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

}  // namespace

std::string FixedText(Extended value, int width, int decimals, Ties ties) {
  if (ties == Ties::ToEven) return FixedFormText(value, width, decimals);
  return HalvesAwayFromZero(value, width, decimals);
}

std::string WithoutNegativeZero(std::string text) {
  const std::size_t sign = text.find('-');
  if (sign != std::string::npos && text.find_first_not_of(" -0.") == std::string::npos) {
    text.erase(sign, 1);
    if (sign > 0) text.insert(0, 1, ' ');  // a padded text keeps its width
  }
  return text;
}

}  // namespace tarvone
