#include "numeric/extended.h"

#include <cstdlib>
#include <string>

#include "numeric/extended_math.h"

#if !TARVONE_EXTENDED_IS_LONG_DOUBLE
#include "numeric/wide_decimal.h"
#include "numeric/wide_math.h"
#endif

namespace tarvone {

#if TARVONE_EXTENDED_IS_LONG_DOUBLE

Extended ReadExtended(std::string_view text) {
  const std::string copy(text);
  return std::strtold(copy.c_str(), nullptr);
}

#else

namespace {
using Wide = long double;
Extended Rounded(Wide x) {
  return Extended::FromRounded(x);
}
}  // namespace

Extended ReadExtended(std::string_view text) {
  return Rounded(numeric::DecimalToExtended<Wide>(text));
}

Extended NextAfter(Extended x, Extended toward) {
  using namespace numeric;
  const Wide a = x.Wider();
  const Wide b = toward.Wider();
  if (a != a || b != b) return Rounded(a + b);
  if (a == b) return toward;
  constexpr Bits128 kStep = kDroppedMask + 1;
  if (a == 0) return Rounded(FromBits<Wide>(kStep | (b < 0 ? kSignBit : 0)));
  const Bits128 bits = BitsOf(a);
  // Away from zero is one step up in the magnitude's bits, towards zero one down.
  const bool away = (a < b) == (a > 0);
  return Rounded(FromBits<Wide>(away ? bits + kStep : bits - kStep));
}

Extended Sqrt(Extended x) {
  return Rounded(numeric::ExtendedRoot(x.Wider()));
}
Extended Log(Extended x) {
  return Rounded(numeric::ExtendedLog(x.Wider(), numeric::kLn2Extended<Wide>));
}
Extended Log10(Extended x) {
  return Rounded(numeric::ExtendedLog(x.Wider(), numeric::kLog10Of2Extended<Wide>));
}
Extended Exp(Extended x) {
  return Rounded(numeric::ExtendedExp(x.Wider()));
}
Extended Pow(Extended x, Extended y) {
  return Rounded(numeric::ExtendedPow(x.Wider(), y.Wider()));
}
Extended Sin(Extended x) {
  return Rounded(numeric::ExtendedSin(x.Wider()));
}
Extended Cos(Extended x) {
  return Rounded(numeric::ExtendedCos(x.Wider()));
}
Extended Tan(Extended x) {
  return Rounded(numeric::ExtendedTan(x.Wider()));
}
Extended Atan(Extended x) {
  return Rounded(numeric::ExtendedAtan(x.Wider()));
}
Extended Atan2(Extended y, Extended x) {
  return Rounded(numeric::ExtendedAtan2(y.Wider(), x.Wider()));
}

#endif

}  // namespace tarvone
