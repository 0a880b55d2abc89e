// The elementary functions of the extended format computed in the quadruple format to
// about 105 bits and rounded to 64: the desktop's x87 results to within the last bit.
// Where the desktop's C library has a form of its own, the same form is followed: the
// logarithms are fyl2x(ln 2, x) and fyl2x(log10 2, x), log2 x times the constant as the
// x87 unit holds it (rounded to 64 bits); e^x is 2^n (1 + f2xm1(f)) with two roundings.
// The others are correctly rounded, which the library's are in all but a few per cent of
// arguments (then by one unit in the last place).
//
// Range: the calculators take logarithms and exponentials of values of ordinary size and
// angles below 2 pi; the reductions below are exact for |x| < 2^22 in the circular
// functions and for the whole exponent range in the others.
#pragma once

#include <array>

#include "numeric/quadruple_format.h"

namespace tarvone::numeric {

// The series' coefficients, each quadruple division done once: a division in software
// takes several times a product, and the series below would take dozens a call.

// 1 / (2k + 1), k = 0 to 27: the odd series of atanh and atan.
template <class Wide>
const std::array<Wide, 28>& OddReciprocals() {
  static const std::array<Wide, 28> kTable = [] {
    std::array<Wide, 28> r{};
    for (int k = 0; k < 28; ++k) r[k] = Wide{1} / static_cast<Wide>(2 * k + 1);
    return r;
  }();
  return kTable;
}

// 1 / k!, k = 0 to 20, for the exponential's series, each from the one before it.
template <class Wide>
const std::array<Wide, 21>& InverseFactorials() {
  static const std::array<Wide, 21> kTable = [] {
    std::array<Wide, 21> f{};
    f[0] = Wide{1};
    for (int k = 1; k <= 20; ++k) f[k] = f[k - 1] / static_cast<Wide>(k);
    return f;
  }();
  return kTable;
}

// The Taylor coefficients (-1)^k / (2k + 1)! of sin r / r and (-1)^k / (2k)! of cos r, for
// k up to 16, each from the one before it.
template <class Wide>
struct CircularSeries {
  std::array<Wide, 17> sine{};
  std::array<Wide, 17> cosine{};
  CircularSeries() {
    sine[0] = Wide{1};
    cosine[0] = Wide{1};
    for (int k = 1; k <= 16; ++k) {
      sine[k] = -sine[k - 1] / static_cast<Wide>((2 * k) * (2 * k + 1));
      cosine[k] = -cosine[k - 1] / static_cast<Wide>((2 * k - 1) * (2 * k));
    }
  }
};

template <class Wide>
const CircularSeries<Wide>& Circular() {
  static const CircularSeries<Wide> kSeries;
  return kSeries;
}

// sum of coefficient[k] x^k for k below count, by Horner's rule.
template <class Wide>
Wide Polynomial(const Wide* coefficient, std::size_t count, Wide x) {
  Wide sum = coefficient[count - 1];
  for (std::size_t k = count - 1; k-- > 0;) sum = sum * x + coefficient[k];
  return sum;
}
template <class Wide, std::size_t N>
Wide Polynomial(const std::array<Wide, N>& coefficient, Wide x) {
  return Polynomial(coefficient.data(), N, x);
}

template <class Wide>
inline constexpr Wide kLn2High = FromBits<Wide>(0x3ffe62e42fefa39e, 0xf35793c767300000);  // 96 bits
template <class Wide>
inline constexpr Wide kLn2Low = FromBits<Wide>(0x3f98f97b57a079a1, 0x93394c5b16c5068c);
template <class Wide>
inline constexpr Wide kLog2E = FromBits<Wide>(0x3fff71547652b82f, 0xe1777d0ffda0d23a);
// pi / 2 in three parts of 90, 90 and 113 bits: n times each of the first two is exact.
template <class Wide>
inline constexpr Wide kHalfPi0 = FromBits<Wide>(0x3fff921fb54442d1, 0x8469898cc5000000);
template <class Wide>
inline constexpr Wide kHalfPi1 = FromBits<Wide>(0x3fa3701b839a2520, 0x49c1114cf9800000);
template <class Wide>
inline constexpr Wide kHalfPi2 = FromBits<Wide>(0x3f46d0082efa98ec, 0x4e6c89452821e639);
template <class Wide>
inline constexpr Wide kPiHigh = FromBits<Wide>(0x4000921fb54442d1, 0x8469898cc51701b8);
template <class Wide>
inline constexpr Wide kPiLow = FromBits<Wide>(0x3f8dcd129024e088, 0xa67cc74020bbea64);
// ln 2 and log10 2 rounded to 64 bits, as the x87 unit loads them (fldln2, fldlg2).
template <class Wide>
inline constexpr Wide kLn2Extended = FromBits<Wide>(0x3ffe62e42fefa39e, 0xf358000000000000);
template <class Wide>
inline constexpr Wide kLog10Of2Extended = FromBits<Wide>(0x3ffd34413509f79f, 0xef32000000000000);

// Natural logarithm of a finite x > 0.
template <class Wide>
constexpr Wide WideLog(Wide x) {
  int e = 0;
  Wide m = SplitBinary(x, e);
  // m in [sqrt(1/2), sqrt(2)): ln m = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.172.
  if (m > Wide{1.4142135623730951}) {
    m *= Wide{0.5};
    e += 1;
  }
  const Wide s = (m - Wide{1}) / (m + Wide{1});
  const Wide s2 = s * s;
  Wide sum{0};
  const auto& odd = OddReciprocals<Wide>();
  for (int k = 27; k >= 0; --k) sum = sum * s2 + odd[k];
  const Wide lnM = Wide{2} * s * sum;
  const Wide we = static_cast<Wide>(e);
  return we * kLn2High<Wide> + (we * kLn2Low<Wide> + lnM);
}

// e^x for finite x.
template <class Wide>
constexpr Wide WideExp(Wide x) {
  if (x > Wide{11357}) return Infinity<Wide>();
  if (x < Wide{-11400}) return Wide{0};
  const Wide n = NearestWhole(x * kLog2E<Wide>);
  // x - n ln2_high is exact: both are multiples of 2^-96 and the difference is below 1.
  const Wide r = (x - n * kLn2High<Wide>)-n * kLn2Low<Wide>;
  // e^r = (e^(r/16))^16, the series converging fast for |r / 16| < 0.022.
  const Wide t = r * Wide{0.0625};
  Wide sum = Polynomial(InverseFactorials<Wide>(), t);
  for (int i = 0; i < 4; ++i) sum *= sum;
  return ScaleByTwo(sum, static_cast<int>(n));
}

// sin and cos of r + quadrant pi / 2, quadrant 0 to 3, from s = sin r and c = cos r.
template <class Number>
constexpr void TurnByQuadrants(long long quadrant, Number s, Number c, Number& sine,
                               Number& cosine) {
  switch (quadrant) {
    case 0:
      sine = s;
      cosine = c;
      break;
    case 1:
      sine = c;
      cosine = -s;
      break;
    case 2:
      sine = -s;
      cosine = -c;
      break;
    default:
      sine = -c;
      cosine = s;
      break;
  }
}

// sin and cos together, for finite x; only the ones asked for (a series each) are
// computed, the other left as it was.
template <class Wide>
constexpr void WideSinCos(Wide x, Wide& sine, Wide& cosine, bool wantSine = true,
                          bool wantCosine = true) {
  const Wide n = NearestWhole(x * (Wide{1} / kHalfPi0<Wide>));
  const Wide r = ((x - n * kHalfPi0<Wide>)-n * kHalfPi1<Wide>)-n * kHalfPi2<Wide>;
  const Wide r2 = r * r;
  long long quadrant = static_cast<long long>(n) % 4;
  if (quadrant < 0) quadrant += 4;
  // In quadrants 1 and 3 the sine is the cosine's series and the other way round.
  const bool swapped = quadrant % 2 != 0;
  // sin r = r sum (-r^2)^k / (2k+1)!, cos r = sum (-r^2)^k / (2k)!, |r| <= pi / 4.
  Wide s{0};
  Wide c{0};
  if (swapped ? wantCosine : wantSine) s = r * Polynomial(Circular<Wide>().sine, r2);
  if (swapped ? wantSine : wantCosine) c = Polynomial(Circular<Wide>().cosine, r2);
  TurnByQuadrants(quadrant, s, c, sine, cosine);
}

template <class Wide>
constexpr Wide WideRoot(Wide a) {
  if (!(a > Wide{0})) return Wide{0};
  int e = 0;
  Wide m = SplitBinary(a, e);
  if (e % 2 != 0) {
    m *= Wide{2};
    e -= 1;
  }
  return ScaleByTwo(NewtonRoot(m), e / 2);
}

// atan x for finite x.
template <class Wide>
constexpr Wide WideAtan(Wide x) {
  const bool negative = x < Wide{0};
  Wide a = negative ? -x : x;
  const bool inverted = a > Wide{1};
  if (inverted) a = Wide{1} / a;
  // atan a = 8 atan(a'), three halvings a -> a / (1 + sqrt(1 + a^2)) bring a below 0.1.
  for (int i = 0; i < 3; ++i) a = a / (Wide{1} + WideRoot(Wide{1} + a * a));
  const Wide a2 = a * a;
  Wide sum{0};
  const auto& odd = OddReciprocals<Wide>();
  for (int k = 22; k >= 0; --k) sum = sum * -a2 + odd[k];
  Wide angle = Wide{8} * a * sum;
  if (inverted) angle = (kPiHigh<Wide> * Wide{0.5} - angle) + kPiLow<Wide> * Wide{0.5};
  return negative ? -angle : angle;
}

// The extended results. Each takes and gives values already on the extended grid, and
// gives NaNs as the desktop's C library does: a NaN argument back as it is (of two, as the
// x87 unit chooses), and for an invalid argument the x87 unit's default NaN (negative,
// printed "-nan"), but for the logarithms and acos, whose NaN is positive.

template <class Wide>
constexpr Wide DefaultNan() {
  return -QuietNan<Wide>();
}

// The NaN of a and b, one of them a NaN: that one; of two, the larger payload, or the
// positive one of equal payloads but opposite signs.
template <class Wide>
constexpr Wide NanOf(Wide a, Wide b) {
  if (b == b) return a;
  if (a == a) return b;
  const Bits128 pa = BitsOf(a) & ~kSignBit;
  const Bits128 pb = BitsOf(b) & ~kSignBit;
  if (pa != pb) return pa > pb ? a : b;
  return (BitsOf(a) & BitsOf(b) & kSignBit) != 0 ? a : FromBits<Wide>(pa);
}

template <class Wide>
constexpr Wide ExtendedLog(Wide x, Wide constant) {
  if (x != x) return x;
  if (x < Wide{0}) return QuietNan<Wide>();
  if (x == Wide{0}) return -Infinity<Wide>();
  if (!IsFiniteWide(x)) return x;
  if (x == Wide{1}) return Wide{0};
  // fyl2x(c, x) = c log2 x = ln x * (c / ln 2).
  const Wide scale = constant / kLn2High<Wide> * (Wide{1} - kLn2Low<Wide> / kLn2High<Wide>);
  return RoundToExtended(WideLog(x) * scale);
}

// e^x as the desktop's library forms it: 2^n (1 + f2xm1(f)), f = x log2 e - n, the sum
// with 1 rounded on its own; f2xm1 itself correctly rounded.
template <class Wide>
constexpr Wide ExtendedExp(Wide x) {
  if (x != x) return x;
  if (!IsFiniteWide(x)) return x > Wide{0} ? x : Wide{0};
  if (x > Wide{11357}) return Infinity<Wide>();
  if (x < Wide{-11400}) return Wide{0};
  const Wide n = NearestWhole(x * kLog2E<Wide>);
  const Wide r = (x - n * kLn2High<Wide>)-n * kLn2Low<Wide>;
  // e^r - 1 keeping its relative precision: a series for r / 16, then four doublings
  // e^2t - 1 = (e^t - 1)(e^t - 1 + 2).
  const Wide t = r * Wide{0.0625};
  // sum of t^k / (k + 1)!, k up to 19.
  const Wide sum = Polynomial(InverseFactorials<Wide>().data() + 1, 20, t);
  Wide minusOne = t * sum;
  for (int i = 0; i < 4; ++i) minusOne = minusOne * (minusOne + Wide{2});
  const Wide power = RoundToExtended(Wide{1} + RoundToExtended(minusOne));
  return RoundToExtended(ScaleByTwo(power, static_cast<int>(n)));
}

template <class Wide>
constexpr Wide ExtendedPow(Wide x, Wide y) {
  if (y == Wide{0} || x == Wide{1}) return Wide{1};
  if (x != x || y != y) return NanOf(x, y);
  bool negative = false;
  if (x < Wide{0}) {
    const bool whole = NearestWhole(y) == y;
    // A negative number to a power that is not whole (-infinity goes to 0 or infinity).
    if (!whole && IsFiniteWide(x)) return DefaultNan<Wide>();
    // An odd whole power keeps the sign (powers of 2^112 and up are even).
    negative = whole && (y < PowerOfTwo<Wide>(112) && y > -PowerOfTwo<Wide>(112)) &&
               NearestWhole(y * Wide{0.5}) != y * Wide{0.5};
    x = -x;
  }
  Wide r;
  if (x == Wide{0}) {
    r = y > Wide{0} ? Wide{0} : Infinity<Wide>();
  } else if (!IsFiniteWide(x) || !IsFiniteWide(y)) {
    const bool grows = (x > Wide{1}) == (y > Wide{0});
    r = grows ? Infinity<Wide>() : Wide{0};
  } else {
    r = RoundToExtended(WideExp(y * WideLog(x)));
  }
  return negative ? -r : r;
}

template <class Wide>
constexpr Wide ExtendedSin(Wide x) {
  if (!IsFiniteWide(x)) return x != x ? x : DefaultNan<Wide>();
  if (x == Wide{0}) return x;
  Wide s{0};
  Wide c{0};
  WideSinCos(x, s, c, true, false);
  return RoundToExtended(s);
}

template <class Wide>
constexpr Wide ExtendedCos(Wide x) {
  if (!IsFiniteWide(x)) return x != x ? x : DefaultNan<Wide>();
  if (x == Wide{0}) return Wide{1};  // the drawings' unturned labels, at no cost
  Wide s{0};
  Wide c{0};
  WideSinCos(x, s, c, false, true);
  return RoundToExtended(c);
}

template <class Wide>
constexpr Wide ExtendedTan(Wide x) {
  if (!IsFiniteWide(x)) return x != x ? x : DefaultNan<Wide>();
  if (x == Wide{0}) return x;
  Wide s{0};
  Wide c{0};
  WideSinCos(x, s, c);
  return RoundToExtended(s / c);
}

template <class Wide>
constexpr Wide ExtendedAtan(Wide x) {
  if (x != x) return x;
  if (!IsFiniteWide(x)) {
    return RoundToExtended(x > Wide{0} ? kPiHigh<Wide> * Wide{0.5} : -kPiHigh<Wide> * Wide{0.5});
  }
  if (x == Wide{0}) return x;
  return RoundToExtended(WideAtan(x));
}

template <class Wide>
constexpr Wide ExtendedAtan2(Wide y, Wide x) {
  if (x != x || y != y) return NanOf(y, x);
  const bool yNegative = (BitsOf(y) & kSignBit) != 0;
  const bool xNegative = (BitsOf(x) & kSignBit) != 0;
  Wide angle;
  if (y == Wide{0}) {
    angle = xNegative ? kPiHigh<Wide> : Wide{0};
  } else if (x == Wide{0}) {
    angle = kPiHigh<Wide> * Wide{0.5};
  } else {
    const Wide ay = yNegative ? -y : y;
    const Wide ax = xNegative ? -x : x;
    const Wide base = WideAtan(ay / ax);
    angle = xNegative ? (kPiHigh<Wide> - base) + kPiLow<Wide> : base;
  }
  return RoundToExtended(yNegative ? -angle : angle);
}

// acos x = atan2(sqrt((1 - x)(1 + x)), x), both factors exact for |x| <= 1.
template <class Wide>
constexpr Wide ExtendedAcos(Wide x) {
  if (x != x || x > Wide{1} || x < Wide{-1}) return QuietNan<Wide>();
  if (x == Wide{1}) return Wide{0};
  const Wide side = WideRoot((Wide{1} - x) * (Wide{1} + x));
  if (x == Wide{0}) return RoundToExtended(kPiHigh<Wide> * Wide{0.5});
  const Wide base = WideAtan(side / (x < Wide{0} ? -x : x));
  return RoundToExtended(x < Wide{0} ? (kPiHigh<Wide> - base) + kPiLow<Wide> : base);
}

}  // namespace tarvone::numeric
