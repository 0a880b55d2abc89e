// Decimal text to the extended format, correctly rounded (to nearest, ties to even), for
// a type that carries the extended format in a quadruple number: a quadruple estimate,
// then exact comparisons of the decimal with the midpoints around it in whole numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/quadruple_format.h"

namespace tarvone::numeric {

// A non-negative whole number in 32-bit limbs, least significant first: only what the
// comparison of a decimal with a binary number needs.
class WholeNumber {
 public:
  explicit WholeNumber(std::uint64_t n = 0) {
    while (n != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(n));
      n >>= 32;
    }
  }
  static WholeNumber FromBits(Bits128 n) {
    WholeNumber w;
    while (n != 0) {
      w.limbs_.push_back(static_cast<std::uint32_t>(n));
      n >>= 32;
    }
    return w;
  }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (auto& limb : limbs_) {
      const std::uint64_t t = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void MultiplyByPowerOfTen(int n) {
    for (; n >= 9; n -= 9) MultiplyAdd(1000000000u, 0);
    static constexpr std::uint32_t kSmall[] = {1,      10,      100,      1000,     10000,
                                               100000, 1000000, 10000000, 100000000};
    if (n > 0) MultiplyAdd(kSmall[n], 0);
  }

  void ShiftLeft(int bits) {
    if (limbs_.empty()) return;
    const int whole = bits / 32;
    const int part = bits % 32;
    if (part != 0) {
      std::uint32_t carry = 0;
      for (auto& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0u);
  }

  std::string DecimalText() const {
    std::vector<std::uint32_t> rest = limbs_;
    std::string text;
    while (!rest.empty()) {
      std::uint64_t remainder = 0;
      for (std::size_t i = rest.size(); i-- > 0;) {
        const std::uint64_t t = (remainder << 32) | rest[i];
        rest[i] = static_cast<std::uint32_t>(t / 1000000000u);
        remainder = t % 1000000000u;
      }
      while (!rest.empty() && rest.back() == 0) rest.pop_back();
      for (int k = 0; k < 9 && (!rest.empty() || remainder != 0); ++k) {
        text.insert(text.begin(), static_cast<char>('0' + remainder % 10));
        remainder /= 10;
      }
    }
    return text.empty() ? "0" : text;
  }

  friend int Compare(const WholeNumber& a, const WholeNumber& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// The digits of a decimal as digits * 10^exponent, the digits without leading zeros.
struct DecimalParts {
  bool negative = false;
  std::string_view text;  // the significand as written, point included
  int exponent = 0;
};

// Sign of digits * 10^exponent - value, value a finite quadruple number > 0.
template <class Wide>
int CompareDecimal(const DecimalParts& d, Wide value) {
  WholeNumber left;
  for (char c : d.text) {
    if (c >= '0' && c <= '9') left.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
  }
  int e = 0;
  const Wide m = SplitBinary(value, e);
  // value = significand * 2^(e - 112), the significand a 113-bit whole number.
  WholeNumber right = WholeNumber::FromBits((BitsOf(m) & ~kExponentMask) | (Bits128{1} << 112));
  const int twos = e - 112;
  if (d.exponent >= 0) {
    left.MultiplyByPowerOfTen(d.exponent);
  } else {
    right.MultiplyByPowerOfTen(-d.exponent);
  }
  if (twos >= 0) {
    right.ShiftLeft(twos);
  } else {
    left.ShiftLeft(-twos);
  }
  return Compare(left, right);
}

// x * 10^power to within a few units of the quadruple format, in steps that keep it in
// range.
template <class Wide>
Wide ScaleByTen(Wide x, long power) {
  Wide ten48{1};
  for (int k = 0; k < 48; ++k) ten48 *= Wide{10};  // exact: 5^48 < 2^113
  while (power >= 48) {
    x *= ten48;
    power -= 48;
  }
  while (power <= -48) {
    x /= ten48;
    power += 48;
  }
  Wide factor{1};
  for (long p = power < 0 ? -power : power; p > 0; --p) factor *= Wide{10};
  return power < 0 ? x / factor : x * factor;
}

// Text of the form [+-]digits[.digits][(E|e)[+-]digits] (at least one digit), as the value
// fields' reading has checked it.
template <class Wide>
Wide DecimalToExtended(std::string_view text) {
  DecimalParts d;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
  const std::size_t start = i;
  bool point = false;
  bool nonZero = false;
  // The first 34 significant digits are a whole number below 10^34 < 2^113: exact.
  Wide estimate{0};
  int estimateDigits = 0;
  int scale = 0;  // the decimal exponent of the estimate's last digit
  for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    if (text[i] != '0') nonZero = true;
    if (!nonZero) {
      if (point) --scale;
      continue;
    }
    if (estimateDigits < 34) {
      estimate = estimate * Wide{10} + static_cast<Wide>(text[i] - '0');
      ++estimateDigits;
      if (point) --scale;
    } else if (!point) {
      ++scale;
    }
  }
  d.text = text.substr(start, i - start);
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  const Wide zero = d.negative ? -Wide{0} : Wide{0};
  if (!nonZero) return zero;
  // The whole digits * 10^e, e counted from the last digit written.
  int fractionDigits = 0;
  {
    bool seenPoint = false;
    for (char c : d.text) {
      if (c == '.') {
        seenPoint = true;
      } else if (seenPoint) {
        ++fractionDigits;
      }
    }
  }
  const long wholeExponent = exponent - fractionDigits;
  const long leading = exponent + scale + estimateDigits;  // 10^(leading-1) <= value < 10^leading
  if (leading > 4934) return d.negative ? -Infinity<Wide>() : Infinity<Wide>();
  if (leading < -4952) return zero;
  d.exponent = static_cast<int>(wholeExponent);

  const Wide value = ScaleByTen(estimate, static_cast<long>(exponent) + scale);

  // The nearest extended number to the estimate, then the exact test of the two midpoints
  // beside it; the estimate is within a few quadruple units, so at most a step is needed.
  Bits128 bits = BitsOf(RoundToExtended(value));
  constexpr Bits128 kStep = kDroppedMask + 1;
  for (int steps = 0; steps < 4; ++steps) {
    const Wide above = FromBits<Wide>(bits + kHalfDropped);
    const int up = IsFiniteWide(above) ? CompareDecimal(d, above) : -1;
    if (up > 0 || (up == 0 && ((bits >> kDroppedBits) & 1) != 0)) {
      bits += kStep;
      continue;
    }
    if (bits == 0) break;
    const Wide below = FromBits<Wide>(bits - kHalfDropped);
    const int down = CompareDecimal(d, below);
    if (down < 0 || (down == 0 && ((bits >> kDroppedBits) & 1) != 0)) {
      bits -= kStep;
      continue;
    }
    break;
  }
  const Wide result = FromBits<Wide>(bits);
  return d.negative ? -result : result;
}

// The decimal digits of n.
inline std::string WholeDigits(Bits128 n) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return digits;
}

// |a| to count significant digits (1 <= count <= 18), correctly rounded with ties to even
// as printf rounds: digits * 10^(exponent - count + 1), 10^(count-1) <= digits < 10^count.
struct SignificantDigits {
  std::uint64_t digits = 0;
  int exponent = 0;
};

template <class Wide>
SignificantDigits RoundToSignificant(Wide a, int count) {
  if (a < Wide{0}) a = -a;
  if (a == Wide{0}) return {};
  int e2 = 0;
  const Wide m = SplitBinary(a, e2);
  int e10 = static_cast<int>(
      __builtin_floor(__builtin_log10(static_cast<double>(m)) + e2 * 0.30102999566398119521));
  std::uint64_t lowest = 1;
  for (int i = 1; i < count; ++i) lowest *= 10;
  const std::uint64_t highest = lowest * 10;
  // Whether a lies above (+1), on (0) or below (-1) the midpoint (2n + 1) / 2 * 10^-k.
  auto side = [&](std::uint64_t n, int k) {
    const std::string text = WholeDigits((Bits128{n} * 2 + 1) * 5);
    const DecimalParts midpoint{false, text, -k - 1};
    return -CompareDecimal(midpoint, a);
  };
  for (int tries = 0; tries < 8; ++tries) {
    const int k = count - 1 - e10;
    const Wide scaled = ScaleByTen(a, k);
    std::uint64_t n = static_cast<std::uint64_t>(NearestWhole(scaled));
    for (;;) {
      const int up = side(n, k);
      if (up > 0 || (up == 0 && n % 2 == 1)) {
        ++n;
        continue;
      }
      const int down = n == 0 ? 1 : side(n - 1, k);
      if (down < 0 || (down == 0 && n % 2 == 1)) {
        --n;
        continue;
      }
      break;
    }
    if (n >= highest) {
      ++e10;
    } else if (n < lowest) {
      --e10;
    } else {
      return {n, e10};
    }
  }
  return {};
}

// printf("%.*Le", decimals, x) for finite x.
template <class Wide>
std::string ExponentText(Wide x, int decimals) {
  const auto [digits, exponent] = RoundToSignificant(x, decimals + 1);
  std::string text = (BitsOf(x) & kSignBit) != 0 ? "-" : "";
  std::string d =
      digits == 0 ? std::string(static_cast<std::size_t>(decimals) + 1, '0') : WholeDigits(digits);
  text += d[0];
  if (decimals > 0) text += "." + d.substr(1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text += exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

// The power of ten e with 10^e <= a < 10^(e + 1), for finite a > 0.
template <class Wide>
int DecimalExponent(Wide a) {
  int e2 = 0;
  SplitBinary(a, e2);
  int e = static_cast<int>(__builtin_floor(e2 * 0.30102999566398119521));
  const auto below = [&a](int power) {  // 10^power <= a
    return CompareDecimal(DecimalParts{false, "1", power}, a) <= 0;
  };
  while (!below(e)) --e;
  while (below(e + 1)) ++e;
  return e;
}

// printf("%.*Lf", decimals, x) for finite x, when the digits are at most 18 (|x| in units
// of 10^-decimals, rounded to nearest with ties to even); none beyond.
template <class Wide>
std::optional<std::string> FixedText(Wide x, int decimals) {
  const bool negative = (BitsOf(x) & kSignBit) != 0;
  const Wide a = negative ? -x : x;
  Bits128 units = 0;
  if (a != Wide{0}) {
    const int e = DecimalExponent(a);
    const int count = e + 1 + decimals;
    if (count > 18) return std::nullopt;
    if (count == 0) {  // below one unit: one unit beyond its half, else none (a tie is even)
      units = CompareDecimal(DecimalParts{false, "5", -decimals - 1}, a) < 0 ? 1 : 0;
    } else if (count > 0) {
      const auto [digits, exponent] = RoundToSignificant(a, count);
      // A carry into the next power of ten gives one unit ten times as large.
      units = Bits128{digits} * (exponent > e ? 10 : 1);
    }
  }
  Bits128 unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  std::string text = (negative ? "-" : "") + WholeDigits(units / unit);
  if (decimals > 0) {
    const std::string fraction = WholeDigits(units % unit);
    text += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  return text;
}

// printf("%.*Lg", significant, x) for finite x: the exponent X of the exponent form with
// significant digits picks the fixed form with significant - 1 - X decimals where
// -4 <= X < significant, and the fraction's trailing zeros go.
template <class Wide>
std::string GeneralText(Wide x, int significant) {
  if (significant == 0) significant = 1;
  std::string text = ExponentText(x, significant - 1);
  const std::size_t e = text.find('e');
  const int exponent = std::stoi(text.substr(e + 1));
  std::string tail;
  std::optional<std::string> fixed;
  if (exponent >= -4 && exponent < significant) fixed = FixedText(x, significant - 1 - exponent);
  if (fixed) {
    text = *fixed;
  } else {
    tail = text.substr(e);
    text.erase(e);
  }
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text + tail;
}

}  // namespace tarvone::numeric
