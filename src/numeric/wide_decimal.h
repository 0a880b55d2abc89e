// Decimal text to the extended format, correctly rounded (to nearest, ties to even), for
// a type that carries the extended format in a quadruple number: a quadruple estimate,
// then exact comparisons of the decimal with the midpoints around it in whole numbers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "numeric/rounded_extended.h"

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

  // The estimate times 10^(exponent + scale), in steps that keep it in range.
  long power = exponent + scale;
  Wide value = estimate;
  const Wide ten48 = [] {
    Wide p{1};
    for (int k = 0; k < 48; ++k) p *= Wide{10};
    return p;
  }();
  while (power >= 48) {
    value *= ten48;
    power -= 48;
  }
  while (power <= -48) {
    value /= ten48;
    power += 48;
  }
  for (; power > 0; --power) value *= Wide{10};
  Wide divisor{1};
  for (; power < 0; ++power) divisor *= Wide{10};
  value /= divisor;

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

}  // namespace tarvone::numeric
