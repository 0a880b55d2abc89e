// The x87 extended format (64-bit significand, 15-bit exponent) carried in an IEEE
// quadruple (binary128) number: every operation is done in the quadruple format and its
// result rounded once more to 64 significand bits, to nearest with ties to even.
//
// Why the second rounding gives the correctly rounded extended result: the quadruple
// format has 113 bits, less than the 2 * 64 + 2 that would make a double rounding harmless
// on its own. A quadruple result x differs from the exact one only below bit 113, so
// rounding x to 64 bits can only go wrong when x lies exactly half way between two
// extended numbers (bits 65..113 of x are 1000...0) while the exact result does not. Then
// the exact residual of the operation (computed without error by the classic two-sum,
// two-product and division-remainder identities) says on which side the exact result
// lies. Square roots are done with Newton steps and the same exact residual test.
//
// Exponent range: both formats have the same 15-bit exponent and the same smallest normal
// number 2^-16382, so the extended subnormals sit 49 bits above the quadruple ones and
// the bit-level rounding below (drop 49 bits) is the extended rounding down to 2^-16445,
// through overflow to infinity. The midpoint residual tests scale their operands to
// [1, 2), so they hold for every normal result.
//
// Wide is the quadruple type: long double in WebAssembly, __float128 in the desktop
// build's own tests, which check this type against the x87 unit.
#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

namespace tarvone::numeric {

using Bits128 = unsigned __int128;

inline constexpr Bits128 kSignBit = Bits128{1} << 127;
inline constexpr Bits128 kExponentMask = Bits128{0x7FFF} << 112;
inline constexpr int kDroppedBits = 113 - 64;
inline constexpr Bits128 kDroppedMask = (Bits128{1} << kDroppedBits) - 1;
inline constexpr Bits128 kHalfDropped = Bits128{1} << (kDroppedBits - 1);

template <class Wide>
constexpr Bits128 BitsOf(Wide x) {
  return __builtin_bit_cast(Bits128, x);
}

template <class Wide>
constexpr Wide FromBits(Bits128 bits) {
  return __builtin_bit_cast(Wide, bits);
}

template <class Wide>
constexpr Wide FromBits(std::uint64_t high, std::uint64_t low) {
  return FromBits<Wide>((Bits128{high} << 64) | low);
}

template <class Wide>
constexpr bool IsFiniteWide(Wide x) {
  return (BitsOf(x) & kExponentMask) != kExponentMask;
}

template <class Wide>
constexpr Wide QuietNan() {
  return FromBits<Wide>(kExponentMask | (Bits128{1} << 111));
}

template <class Wide>
constexpr Wide Infinity() {
  return FromBits<Wide>(kExponentMask);
}

// x exactly half way between two neighbouring extended numbers.
template <class Wide>
constexpr bool IsExtendedMidpoint(Wide x) {
  return IsFiniteWide(x) && (BitsOf(x) & kDroppedMask) == kHalfDropped;
}

// x rounded to the extended format. away is the sign of |exact| - |x| when x is itself a
// rounded result: it decides a midpoint that the exact value is not on.
template <class Wide>
constexpr Wide RoundToExtended(Wide x, int away = 0) {
  const Bits128 bits = BitsOf(x);
  const Bits128 sign = bits & kSignBit;
  Bits128 magnitude = bits & ~kSignBit;
  if (magnitude >= kExponentMask) return x;  // infinity or NaN
  const Bits128 dropped = magnitude & kDroppedMask;
  magnitude -= dropped;
  bool up = dropped > kHalfDropped;
  if (dropped == kHalfDropped) {
    up = away != 0 ? away > 0 : ((magnitude >> kDroppedBits) & 1) != 0;
  }
  // A carry out of the significand steps the exponent, up to infinity.
  if (up) magnitude += kDroppedMask + 1;
  return FromBits<Wide>(magnitude | sign);
}

// 2^n for a normal power, -16382 <= n <= 16383.
template <class Wide>
constexpr Wide PowerOfTwo(int n) {
  return FromBits<Wide>(static_cast<Bits128>(n + 16383) << 112);
}

// x * 2^n for finite x, exact while the result is normal; done in steps so that no
// intermediate power leaves the normal range.
template <class Wide>
constexpr Wide ScaleByTwo(Wide x, int n) {
  while (n > 16000) {
    x *= PowerOfTwo<Wide>(16000);
    n -= 16000;
  }
  while (n < -16000) {
    x *= PowerOfTwo<Wide>(-16000);
    n += 16000;
  }
  return x * PowerOfTwo<Wide>(n);
}

// The nearest whole number, ties to even, for |x| < 2^111.
template <class Wide>
constexpr Wide NearestWhole(Wide x) {
  const Wide shift = PowerOfTwo<Wide>(112);
  return x >= Wide{0} ? (x + shift) - shift : -((-x + shift) - shift);
}

// |x| = m * 2^e with m in [1, 2), for finite x other than 0.
template <class Wide>
constexpr Wide SplitBinary(Wide x, int& e) {
  Bits128 magnitude = BitsOf(x) & ~kSignBit;
  int shift = 0;
  if ((magnitude >> 112) == 0) {  // subnormal: make it normal first
    magnitude = BitsOf(FromBits<Wide>(magnitude) * PowerOfTwo<Wide>(113)) & ~kSignBit;
    shift = 113;
  }
  e = static_cast<int>(magnitude >> 112) - 16383 - shift;
  return FromBits<Wide>((magnitude & ~kExponentMask) | (Bits128{16383} << 112));
}

// The exact error of a product: a * b = p + TwoProductError(a, b, p), p = fl(a * b),
// by Veltkamp's splitting and Dekker's product (2^57 + 1 splits 113 bits in halves).
template <class Wide>
constexpr Wide TwoProductError(Wide a, Wide b, Wide p) {
  constexpr Wide kSplit = PowerOfTwo<Wide>(57) + Wide{1};
  const Wide ca = kSplit * a;
  const Wide ah = ca - (ca - a);
  const Wide al = a - ah;
  const Wide cb = kSplit * b;
  const Wide bh = cb - (cb - b);
  const Wide bl = b - bh;
  return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

template <class Wide>
constexpr int SignOf(Wide x) {
  return x > Wide{0} ? 1 : (x < Wide{0} ? -1 : 0);
}

template <class Wide>
constexpr Wide ExtendedSum(Wide a, Wide b) {
  const Wide s = a + b;
  if (!IsExtendedMidpoint(s)) return RoundToExtended(s);
  // Knuth's two-sum: the exact error of s.
  const Wide bb = s - a;
  const Wide error = (a - (s - bb)) + (b - bb);
  return RoundToExtended(s, SignOf(s) * SignOf(error));
}

template <class Wide>
constexpr Wide ExtendedProduct(Wide a, Wide b) {
  const Wide p = a * b;
  if (!IsExtendedMidpoint(p) || p == Wide{0}) return RoundToExtended(p);
  int ea = 0;
  int eb = 0;
  const Wide ma = SplitBinary(a, ea);
  const Wide mb = SplitBinary(b, eb);
  const Wide scaled = ma * mb;
  return RoundToExtended(p, SignOf(TwoProductError(ma, mb, scaled)));
}

template <class Wide>
constexpr Wide ExtendedQuotient(Wide a, Wide b) {
  const Wide q = a / b;
  if (!IsExtendedMidpoint(q) || q == Wide{0}) return RoundToExtended(q);
  int ea = 0;
  int eb = 0;
  const Wide ma = SplitBinary(a, ea);
  const Wide mb = SplitBinary(b, eb);
  const Wide qs = ma / mb;
  // The remainder ma - qs * mb of a correctly rounded quotient is a quadruple number:
  // ma - ph is exact (ph is within a factor 2 of ma), and so is the last subtraction.
  const Wide ph = qs * mb;
  const Wide remainder = (ma - ph) - TwoProductError(qs, mb, ph);
  return RoundToExtended(q, SignOf(remainder));
}

// Square root to about 111 bits: a double start and two Newton steps; a in [1, 4).
template <class Wide>
constexpr Wide NewtonRoot(Wide a) {
  Wide y = static_cast<Wide>(__builtin_sqrt(static_cast<double>(a)));
  y = (y + a / y) * Wide{0.5};
  y = (y + a / y) * Wide{0.5};
  return y;
}

// sqrt(a) rounded to the extended format, for a >= 0 or NaN.
template <class Wide>
constexpr Wide ExtendedRoot(Wide a) {
  if (!(a > Wide{0}) || !IsFiniteWide(a)) {
    if (a == Wide{0} || a > Wide{0}) return a;  // +-0, infinity
    return QuietNan<Wide>();
  }
  int e = 0;
  Wide m = SplitBinary(a, e);
  if (e % 2 != 0) {
    m *= Wide{2};
    e -= 1;
  }
  const Wide y = NewtonRoot(m);  // in [1, 2)
  const Bits128 bits = BitsOf(y);
  const Bits128 dropped = bits & kDroppedMask;
  const Bits128 distance = dropped > kHalfDropped ? dropped - kHalfDropped : kHalfDropped - dropped;
  Wide rounded;
  if (distance > 64) {
    rounded = RoundToExtended(y);
  } else {
    // Near a midpoint mid: the sign of m - mid^2, computed exactly, says which way.
    const Wide mid = FromBits<Wide>((bits & ~kDroppedMask) | kHalfDropped);
    const Wide ph = mid * mid;
    const Wide residual = (m - ph) - TwoProductError(mid, mid, ph);
    rounded = RoundToExtended(mid, SignOf(residual));
  }
  return ScaleByTwo(rounded, e / 2);
}

// The extended format over Wide: a value type with the arithmetic of the x87 unit in
// its default mode (64-bit precision, round to nearest).
template <class Wide>
class RoundedExtended {
 public:
  constexpr RoundedExtended() = default;
  // A quadruple literal or result, rounded once to the extended format.
  constexpr RoundedExtended(Wide x) : v_(RoundToExtended(x)) {}  // NOLINT: implicit
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, Wide>) constexpr RoundedExtended(T x)
      : v_(RoundToExtended(static_cast<Wide>(x))) {}  // NOLINT

  // The value exactly, as a quadruple number.
  constexpr Wide Wider() const { return v_; }
  static constexpr RoundedExtended FromRounded(Wide x) {
    RoundedExtended r;
    r.v_ = x;
    return r;
  }

  template <class T>
  requires std::is_arithmetic_v<T>
  explicit constexpr operator T() const { return static_cast<T>(v_); }

  friend constexpr RoundedExtended operator+(RoundedExtended a, RoundedExtended b) {
    return FromRounded(ExtendedSum(a.v_, b.v_));
  }
  friend constexpr RoundedExtended operator-(RoundedExtended a, RoundedExtended b) {
    return FromRounded(ExtendedSum(a.v_, -b.v_));
  }
  friend constexpr RoundedExtended operator*(RoundedExtended a, RoundedExtended b) {
    return FromRounded(ExtendedProduct(a.v_, b.v_));
  }
  friend constexpr RoundedExtended operator/(RoundedExtended a, RoundedExtended b) {
    return FromRounded(ExtendedQuotient(a.v_, b.v_));
  }
  constexpr RoundedExtended operator-() const { return FromRounded(-v_); }
  constexpr RoundedExtended operator+() const { return *this; }
  constexpr RoundedExtended& operator+=(RoundedExtended b) { return *this = *this + b; }
  constexpr RoundedExtended& operator-=(RoundedExtended b) { return *this = *this - b; }
  constexpr RoundedExtended& operator*=(RoundedExtended b) { return *this = *this * b; }
  constexpr RoundedExtended& operator/=(RoundedExtended b) { return *this = *this / b; }

  friend constexpr bool operator==(RoundedExtended a, RoundedExtended b) { return a.v_ == b.v_; }
  friend constexpr bool operator!=(RoundedExtended a, RoundedExtended b) { return a.v_ != b.v_; }
  friend constexpr bool operator<(RoundedExtended a, RoundedExtended b) { return a.v_ < b.v_; }
  friend constexpr bool operator<=(RoundedExtended a, RoundedExtended b) { return a.v_ <= b.v_; }
  friend constexpr bool operator>(RoundedExtended a, RoundedExtended b) { return a.v_ > b.v_; }
  friend constexpr bool operator>=(RoundedExtended a, RoundedExtended b) { return a.v_ >= b.v_; }

 private:
  Wide v_{0};
};

}  // namespace tarvone::numeric
