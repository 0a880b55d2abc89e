// Eigen's dense matrices and its Levenberg-Marquardt solver over the Extended type. On the
// desktop that is long double, which Eigen knows; where Extended is the rounded type of
// numeric/soft_extended.h (WebAssembly), this tells Eigen its precision and range (the
// x87 extended format's) and gives it the square root and the rest through the type's
// namespace, so both hosts do the same operations in the same order to the same bits.
#pragma once

// No vector instructions: their sums are taken in another order than the scalar code's.
#ifndef EIGEN_DONT_VECTORIZE
#define EIGEN_DONT_VECTORIZE
#endif

#include <limits>

#include "numeric/extended.h"
#include "numeric/extended_math.h"

#if !TARVONE_EXTENDED_IS_LONG_DOUBLE

namespace tarvone::numeric {

// Found by argument-dependent lookup where Eigen says "using std::sqrt; sqrt(x)".
inline Extended sqrt(Extended x) {
  return ::tarvone::Sqrt(x);
}
inline Extended abs(Extended x) {
  return ::tarvone::Fabs(x);
}
inline Extended fabs(Extended x) {
  return ::tarvone::Fabs(x);
}
inline Extended pow(Extended x, Extended y) {
  return ::tarvone::Pow(x, y);
}
inline Extended log(Extended x) {
  return ::tarvone::Log(x);
}
inline Extended exp(Extended x) {
  return ::tarvone::Exp(x);
}
inline Extended floor(Extended x) {
  return ::tarvone::Floor(x);
}
inline Extended ceil(Extended x) {
  return ::tarvone::Ceil(x);
}
inline bool isfinite(Extended x) {
  return ::tarvone::IsFinite(x);
}
inline bool isnan(Extended x) {
  return !(x == x);
}
inline bool isinf(Extended x) {
  return !::tarvone::IsFinite(x) && x == x;
}

}  // namespace tarvone::numeric

// The x87 extended format's figures, as std::numeric_limits<long double> gives them on x86.
template <>
class std::numeric_limits<tarvone::Extended> {
 public:
  using T = tarvone::Extended;
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent10 = 4932;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static T min() { return T(0x8p-16385L); }
  static T max() { return T::FromBits(0x7FFE, ~std::uint64_t{0}); }
  static T lowest() { return -max(); }
  static T epsilon() { return T(0x8p-66L); }
  static T round_error() { return T(0.5L); }
  static T infinity() { return tarvone::InfinityExtended(); }
  static T quiet_NaN() { return T::FromBits(0x7FFF, 0xC000000000000000); }
  static T denorm_min() { return T(0x8p-16448L); }
};

#endif

#include <Eigen/Core>
#include <Eigen/QR>
#include <unsupported/Eigen/LevenbergMarquardt>

#if !TARVONE_EXTENDED_IS_LONG_DOUBLE

namespace Eigen {

template <>
struct NumTraits<tarvone::Extended> : GenericNumTraits<tarvone::Extended> {
  using Real = tarvone::Extended;
  using NonInteger = tarvone::Extended;
  using Nested = tarvone::Extended;
  using Literal = tarvone::Extended;
  enum {
    IsComplex = 0,
    IsInteger = 0,
    IsSigned = 1,
    RequireInitialization = 1,
    ReadCost = 1,
    AddCost = 4,
    MulCost = 4
  };
  static Real epsilon() { return std::numeric_limits<Real>::epsilon(); }
  static Real dummy_precision() { return Real(1e-15L); }
  static Real highest() { return std::numeric_limits<Real>::max(); }
  static Real lowest() { return std::numeric_limits<Real>::lowest(); }
  static int digits10() { return std::numeric_limits<Real>::digits10; }
  static int digits() { return std::numeric_limits<Real>::digits; }
  static int min_exponent() { return std::numeric_limits<Real>::min_exponent; }
  static int max_exponent() { return std::numeric_limits<Real>::max_exponent; }
  static Real infinity() { return std::numeric_limits<Real>::infinity(); }
  static Real quiet_NaN() { return std::numeric_limits<Real>::quiet_NaN(); }
};

}  // namespace Eigen

#endif
