/*
 * Each function widens its argument to the quadruple type, calls the matching routine from
 * wide_math.h and narrows the result, so only the two conversions depend on the host.
 */
#include "numeric/portable_math.h"

#include "numeric/wide_math.h"

namespace tarvone::portable {

namespace {

#if TARVONE_EXTENDED_IS_LONG_DOUBLE
using Wide = __float128;
// Both ways exact: every extended number is a quadruple one, and the results are rounded
// to the extended format already.
Wide WideOf(Extended x) {
  return static_cast<Wide>(x);
}
Extended Back(Wide x) {
  return static_cast<Extended>(x);
}
#else
using Wide = long double;
Wide WideOf(Extended x) {
  return x.Wider();
}
Extended Back(Wide x) {
  // FromRounded stores x unrounded, so a result with more than 64 significant bits would keep
  // them.
  return Extended::FromRounded(x);
}
#endif

}  // namespace

Extended Log(Extended x) {
  return Back(numeric::ExtendedLog(WideOf(x), numeric::kLn2Extended<Wide>));
}
Extended Log10(Extended x) {
  // Differs from Log only in the constant, which therefore sets the base.
  return Back(numeric::ExtendedLog(WideOf(x), numeric::kLog10Of2Extended<Wide>));
}
Extended Exp(Extended x) {
  return Back(numeric::ExtendedExp(WideOf(x)));
}
Extended Pow(Extended x, Extended y) {
  // Exp(y * Log(x)) would round midway, and y magnifies that error.
  return Back(numeric::ExtendedPow(WideOf(x), WideOf(y)));
}
Extended Sin(Extended x) {
  return Back(numeric::ExtendedSin(WideOf(x)));
}
Extended Cos(Extended x) {
  return Back(numeric::ExtendedCos(WideOf(x)));
}
Extended Tan(Extended x) {
  return Back(numeric::ExtendedTan(WideOf(x)));
}
Extended Atan(Extended x) {
  return Back(numeric::ExtendedAtan(WideOf(x)));
}
Extended Acos(Extended x) {
  return Back(numeric::ExtendedAcos(WideOf(x)));
}

}  // namespace tarvone::portable
