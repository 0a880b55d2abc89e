// Extended: the number type of every calculation, the x87 extended format (64-bit
// significand, 15-bit exponent, round to nearest with ties to even). On x86 that is long
// double itself, so the desktop build keeps its machine code; where long double is the
// quadruple format (WebAssembly) it is the x87 format in integers (numeric/soft_extended.h),
// every result rounded as the x87 unit rounds it, so both give the same digits for the
// same keys.
#pragma once

#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#if LDBL_MANT_DIG == 64
#define TARVONE_EXTENDED_IS_LONG_DOUBLE 1
#elif LDBL_MANT_DIG == 113
#define TARVONE_EXTENDED_IS_LONG_DOUBLE 0
#include "numeric/soft_extended.h"
#else
#error "long double is neither the x87 extended nor the quadruple format"
#endif

namespace tarvone {

#if TARVONE_EXTENDED_IS_LONG_DOUBLE

using Extended = long double;

// The value as a long double, for printf's %L conversions.
inline long double ToLongDouble(Extended x) {
  return x;
}
inline Extended Fabs(Extended x) {
  return std::fabs(x);
}
inline Extended Floor(Extended x) {
  return std::floor(x);
}
inline Extended Trunc(Extended x) {
  return std::trunc(x);
}
inline Extended Ceil(Extended x) {
  return std::ceil(x);
}
// To the nearest whole number, a half away from zero.
inline Extended Round(Extended x) {
  return std::round(x);
}
// To the nearest whole number, ties to even (the default rounding mode).
inline Extended NearbyInt(Extended x) {
  return std::nearbyint(x);
}
inline Extended Fmod(Extended x, Extended y) {
  return std::fmod(x, y);
}
inline Extended Frexp(Extended x, int* e) {
  return std::frexp(x, e);
}
inline Extended Ldexp(Extended x, int e) {
  return std::ldexp(x, e);
}
// The neighbour of x in the extended format towards toward.
inline Extended NextAfter(Extended x, Extended toward) {
  return std::nextafter(x, toward);
}
inline bool SignBit(Extended x) {
  return std::signbit(x);
}
inline bool IsFinite(Extended x) {
  return std::isfinite(x);
}
inline Extended InfinityExtended() {
  return HUGE_VALL;
}

#else

using Extended = numeric::SoftExtended;

inline long double ToLongDouble(Extended x) {
  return static_cast<long double>(x);
}
inline Extended Fabs(Extended x) {
  return x.Magnitude();
}
inline Extended Floor(Extended x) {
  return numeric::soft::ToWhole(x, numeric::soft::Whole::Down);
}
inline Extended Trunc(Extended x) {
  return numeric::soft::ToWhole(x, numeric::soft::Whole::TowardZero);
}
inline Extended Ceil(Extended x) {
  return numeric::soft::ToWhole(x, numeric::soft::Whole::Up);
}
inline Extended Round(Extended x) {
  return numeric::soft::ToWhole(x, numeric::soft::Whole::HalfAway);
}
inline Extended NearbyInt(Extended x) {
  return numeric::soft::ToWhole(x, numeric::soft::Whole::HalfEven);
}
inline Extended Fmod(Extended x, Extended y) {
  return numeric::soft::Fmod(x, y);
}
inline Extended Frexp(Extended x, int* e) {
  return numeric::soft::Frexp(x, e);
}
inline Extended Ldexp(Extended x, int e) {
  return numeric::soft::Ldexp(x, e);
}
inline Extended NextAfter(Extended x, Extended toward) {
  return numeric::soft::NextAfter(x, toward);
}
inline bool SignBit(Extended x) {
  return x.SignBit();
}
inline bool IsFinite(Extended x) {
  return x.IsFinite();
}
inline Extended InfinityExtended() {
  return Extended::Infinity();
}

#endif

// pi, ln 10 and log10(e) rounded once to the extended format, in hexadecimal so that every
// host reads the same bits: emscripten's std::numbers gives its long double ones with a
// double's precision only.
inline constexpr Extended kPiExtended = 0xc.90fdaa22168c235p-2L;
inline constexpr Extended kLn10Extended = 0x9.35d8dddaaa8ac17p-2L;
inline constexpr Extended kLog10EExtended = 0xd.e5bd8a937287195p-5L;

// The decimal text [+-]digits[.digits][(E|e)[+-]digits], correctly rounded as strtold
// reads it on the desktop.
Extended ReadExtended(std::string_view text);

// The texts of the desktop's printf("%.*Le", decimals, x), printf("%*.*Lf", width,
// decimals, x) and printf("%.*Lg", significant, x): exact decimal digits, exact halves
// rounded to even. (The WebAssembly C library prints a long double as a double, so it is
// not asked.) The fixed form is exact where it needs at most 18 significant digits.
std::string ExponentFormText(Extended x, int decimals);
std::string FixedFormText(Extended x, int width, int decimals);
std::string GeneralFormText(Extended x, int significant);

}  // namespace tarvone
