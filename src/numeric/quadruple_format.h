// The quadruple (binary128) format's bits, for the functions that the WebAssembly build
// computes in it (numeric/wide_math.h, numeric/wide_decimal.h): WebAssembly's long double,
// __float128 in the desktop build's own tests. Every extended number is a quadruple
// number: both formats have the same 15-bit exponent and the same least normal number
// 2^-16382, and the extended subnormals are quadruple ones with 49 bits more below, so
// dropping 49 bits (rounded to nearest, ties to even) is the rounding to the extended
// format down to 2^-16445, through overflow to infinity.
#pragma once

#include <cstdint>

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

// x rounded to the extended format.
template <class Wide>
constexpr Wide RoundToExtended(Wide x) {
  const Bits128 bits = BitsOf(x);
  const Bits128 sign = bits & kSignBit;
  Bits128 magnitude = bits & ~kSignBit;
  if (magnitude >= kExponentMask) return x;  // infinity or NaN
  const Bits128 dropped = magnitude & kDroppedMask;
  magnitude -= dropped;
  const bool up =
      dropped > kHalfDropped || (dropped == kHalfDropped && ((magnitude >> kDroppedBits) & 1) != 0);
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

// Square root to about 111 bits: a double start and two Newton steps; a in [1, 4).
template <class Wide>
constexpr Wide NewtonRoot(Wide a) {
  Wide y = static_cast<Wide>(__builtin_sqrt(static_cast<double>(a)));
  y = (y + a / y) * Wide{0.5};
  y = (y + a / y) * Wide{0.5};
  return y;
}

}  // namespace tarvone::numeric
