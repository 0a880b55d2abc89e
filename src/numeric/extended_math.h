// The elementary functions of the calculators in the extended format, with the desktop's
// results (its C library on the x87 unit) on every host.
#pragma once

// The feed's rooms take every function from numeric/portable_math.h, the same bits on
// every host; one of these in their sums would change the page's digits.
#ifdef TARVONE_PORTABLE_MATH_ONLY
#error "this room computes with numeric/portable_math.h alone (portable::Log and the rest)"
#endif

#include "numeric/extended.h"

namespace tarvone {

#if TARVONE_EXTENDED_IS_LONG_DOUBLE

inline Extended Sqrt(Extended x) {
  return std::sqrt(x);
}
inline Extended Log(Extended x) {
  return std::log(x);
}
inline Extended Log10(Extended x) {
  return std::log10(x);
}
inline Extended Exp(Extended x) {
  return std::exp(x);
}
inline Extended Pow(Extended x, Extended y) {
  return std::pow(x, y);
}
inline Extended Sin(Extended x) {
  return std::sin(x);
}
inline Extended Cos(Extended x) {
  return std::cos(x);
}
inline Extended Tan(Extended x) {
  return std::tan(x);
}
inline Extended Atan(Extended x) {
  return std::atan(x);
}
inline Extended Atan2(Extended y, Extended x) {
  return std::atan2(y, x);
}
inline Extended Acos(Extended x) {
  return std::acos(x);
}

#else

Extended Sqrt(Extended x);
Extended Log(Extended x);
Extended Log10(Extended x);
Extended Exp(Extended x);
Extended Pow(Extended x, Extended y);
Extended Sin(Extended x);
Extended Cos(Extended x);
Extended Tan(Extended x);
Extended Atan(Extended x);
Extended Atan2(Extended y, Extended x);
Extended Acos(Extended x);

#endif

}  // namespace tarvone
