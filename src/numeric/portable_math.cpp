#include "numeric/portable_math.h"

#include <array>

#include "numeric/extended_math.h"
#include "numeric/wide_math.h"

namespace tarvone::portable {

namespace {

// Constants split in two: a high part of 32 bits, so that a whole number of up to 31 bits
// times it is exact, and the rest to 64 bits. Every one is written in hexadecimal with at
// most 64 significant bits, so that each host reads the same number.
constexpr Extended kLn2High = 0xb17217f8p-32L;
constexpr Extended kLn2Low = -0xb8c21950d87131a0p-98L;
constexpr Extended kLog2E = 0xb8aa3b295c17f0bcp-63L;
constexpr Extended kLog10Of2High = 0x9a209a85p-33L;
constexpr Extended kLog10Of2Low = -0x86010cee0ed4ca7fp-102L;
constexpr Extended kLog10E = 0xde5bd8a937287195p-65L;
constexpr Extended kHalfPi1 = 0xc90fdaa2p-31L;
constexpr Extended kHalfPi2 = 0x85a308d313198a2ep-97L;
constexpr Extended kHalfPi3 = 0xdc1cd129024e088ap-167L;
constexpr Extended kTwoOverPi = 0xa2f9836e4e44152ap-64L;
constexpr Extended kSixthPiHigh = 0x860a91c1p-32L;
constexpr Extended kSixthPiLow = 0xd73658465bb32e0fp-97L;
constexpr Extended kRoot3 = 0xddb3d742c265539ep-63L;
constexpr Extended kRootHalf = 0xb504f333f9de6484p-64L;
constexpr Extended kTanTwelfthPi = 0x8930a2f4f66ab18ap-65L;  // 2 - sqrt 3
// Past this the reduction by pi / 2 in three parts loses digits; the quadruple format's
// functions take over (nothing of the feed comes near it).
constexpr Extended kLargestReduced = 0x1p20L;

// The series' coefficients, made with the basic operations from whole numbers, so every
// host holds the same ones: 1 / k! and (-1)^k / (2k + 1)! and so on.
struct Coefficients {
  std::array<Extended, 17> exp{};     // 1 / k!, k = 0..16
  std::array<Extended, 12> sine{};    // (-1)^k / (2k + 1)!
  std::array<Extended, 12> cosine{};  // (-1)^k / (2k)!
  std::array<Extended, 16> odd{};     // 1 / (2k + 1)
  std::array<Extended, 22> arc{};     // (-1)^k / (2k + 1)
};

Coefficients MakeCoefficients() {
  Coefficients c;
  std::array<Extended, 24> inverse{};  // 1 / n!
  inverse[0] = 1;
  for (int n = 1; n < 24; ++n) inverse[n] = inverse[n - 1] / Extended(n);
  for (int k = 0; k < 17; ++k) c.exp[k] = inverse[k];
  for (int k = 0; k < 12; ++k) {
    c.sine[k] = k % 2 == 0 ? inverse[2 * k + 1] : -inverse[2 * k + 1];
    c.cosine[k] = k % 2 == 0 ? inverse[2 * k] : -inverse[2 * k];
  }
  for (int k = 0; k < 16; ++k) c.odd[k] = Extended(1) / Extended(2 * k + 1);
  for (int k = 0; k < 22; ++k) {
    const Extended term = Extended(1) / Extended(2 * k + 1);
    c.arc[k] = k % 2 == 0 ? term : -term;
  }
  return c;
}

const Coefficients& Series() {
  static const Coefficients kCoefficients = MakeCoefficients();
  return kCoefficients;
}

// x to the nearest whole number, ties to even, for |x| below 2^62: the sum with 1.5 2^63
// keeps no fraction, and every host rounds it alike (the C library's nearbyint is slow).
Extended Nearest(Extended x) {
  constexpr Extended kShift = 0xcp60L;
  return (x + kShift) - kShift;
}

template <std::size_t N>
Extended Horner(const std::array<Extended, N>& c, Extended x) {
  Extended sum = c[N - 1];
  for (std::size_t k = N - 1; k-- > 0;) sum = MultiplyThenAdd(sum, x, c[k]);
  return sum;
}

Extended NotANumber() {
  return InfinityExtended() - InfinityExtended();
}

// ln m for m in [sqrt(1/2), sqrt(2)): 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.172,
// the series to s^31.
Extended LogOfMantissa(Extended m) {
  const Extended s = (m - 1) / (m + 1);
  return 2 * s * Horner(Series().odd, s * s);
}

// x = m 2^e with m in [sqrt(1/2), sqrt(2)), for a finite x above 0.
Extended SplitMantissa(Extended x, int& e) {
  Extended m = Frexp(x, &e);
  if (m < kRootHalf) {
    m = m * 2;
    e -= 1;
  }
  return m;
}

// sin r and cos r for |r| <= pi / 4 (a little beyond, after the reduction), to r^23 and
// r^22.
void SinCosReduced(Extended r, Extended& sine, Extended& cosine) {
  const Extended r2 = r * r;
  sine = r * Horner(Series().sine, r2);
  cosine = Horner(Series().cosine, r2);
}

}  // namespace

// sin x and cos x, by x = q pi / 2 + r.
void SinCos(Extended x, Extended& sine, Extended& cosine) {
  if (!IsFinite(x)) {
    sine = cosine = NotANumber();
    return;
  }
  if (Fabs(x) > kLargestReduced) {
#if TARVONE_EXTENDED_IS_LONG_DOUBLE
    const __float128 wide = static_cast<__float128>(x);
    sine = static_cast<Extended>(numeric::ExtendedSin(wide));
    cosine = static_cast<Extended>(numeric::ExtendedCos(wide));
#else
    sine = Extended(numeric::ExtendedSin(ToLongDouble(x)));
    cosine = Extended(numeric::ExtendedCos(ToLongDouble(x)));
#endif
    return;
  }
  const Extended q = Nearest(x * kTwoOverPi);
  const Extended r = ((x - q * kHalfPi1) - q * kHalfPi2) - q * kHalfPi3;
  Extended s = 0;
  Extended c = 0;
  SinCosReduced(r, s, c);
  numeric::TurnByQuadrants(static_cast<long long>(q) & 3, s, c, sine, cosine);
}

Extended Sqrt(Extended x) {
  // The square root is correctly rounded on every host already.
  return tarvone::Sqrt(x);
}

Extended Log(Extended x) {
  if (x != x || x < 0) return NotANumber();
  if (x == 0) return -InfinityExtended();
  if (!IsFinite(x)) return x;
  int e = 0;
  const Extended m = SplitMantissa(x, e);
  const Extended we = Extended(e);
  return we * kLn2High + (we * kLn2Low + LogOfMantissa(m));
}

Extended Log10(Extended x) {
  if (x != x || x < 0) return NotANumber();
  if (x == 0) return -InfinityExtended();
  if (!IsFinite(x)) return x;
  int e = 0;
  const Extended m = SplitMantissa(x, e);
  const Extended we = Extended(e);
  return we * kLog10Of2High + (we * kLog10Of2Low + LogOfMantissa(m) * kLog10E);
}

Extended Exp(Extended x) {
  if (x != x) return x;
  if (x > 11357) return InfinityExtended();
  if (x < -11400) return 0;
  // x = n ln 2 + r, |r| <= ln 2 / 2; e^r to r^16.
  const Extended n = Nearest(x * kLog2E);
  const Extended r = (x - n * kLn2High) - n * kLn2Low;
  return Ldexp(Horner(Series().exp, r), static_cast<int>(n));
}

Extended Pow(Extended x, Extended y) {
  if (y == 0 || x == 1) return 1;
  if (x != x || y != y) return NotANumber();
  if (x == 0) return y > 0 ? Extended(0) : InfinityExtended();
  if (x < 0) {
    if (Floor(y) != y) return NotANumber();
    const Extended magnitude = Pow(-x, y);
    return Fmod(y, 2) == 0 ? magnitude : -magnitude;
  }
  return Exp(y * Log(x));
}

Extended Sin(Extended x) {
  Extended s = 0;
  Extended c = 0;
  SinCos(x, s, c);
  return s;
}

Extended Cos(Extended x) {
  Extended s = 0;
  Extended c = 0;
  SinCos(x, s, c);
  return c;
}

Extended Tan(Extended x) {
  Extended s = 0;
  Extended c = 0;
  SinCos(x, s, c);
  return s / c;
}

Extended Atan(Extended x) {
  if (x != x) return x;
  const bool negative = x < 0;
  Extended a = Fabs(x);
  // atan a = pi / 2 - atan(1 / a) above 1; then atan a = pi / 6 + atan(z) with
  // z = (a sqrt 3 - 1) / (a + sqrt 3) above tan(pi / 12), which leaves |z| <= 0.268 and the
  // series to z^43.
  const bool inverted = a > 1;
  if (inverted) a = 1 / a;
  const bool shifted = a > kTanTwelfthPi;
  if (shifted) a = (a * kRoot3 - 1) / (a + kRoot3);
  Extended angle = a * Horner(Series().arc, a * a);
  if (shifted) angle = kSixthPiHigh + (kSixthPiLow + angle);
  if (inverted) angle = kHalfPi1 + (kHalfPi2 - angle);
  return negative ? -angle : angle;
}

Extended Acos(Extended x) {
  if (x != x || x > 1 || x < -1) return NotANumber();
  if (x == -1) return 2 * kHalfPi1 + 2 * kHalfPi2;
  // acos x = 2 atan(sqrt((1 - x) / (1 + x))).
  return 2 * Atan(Sqrt((1 - x) / (1 + x)));
}

}  // namespace tarvone::portable
