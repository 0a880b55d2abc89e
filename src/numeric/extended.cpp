#include "numeric/extended.h"

#include <algorithm>
#include <cstdio>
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

std::string ExponentFormText(Extended x, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", decimals, x);
  return buffer;
}

std::string FixedFormText(Extended x, int width, int decimals) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, x);
  return buffer;
}

std::string GeneralFormText(Extended x, int significant) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Lg", significant, x);
  return buffer;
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

namespace {

std::string NonFiniteText(Extended x) {
  const bool negative = SignBit(x);
  return std::string(negative ? "-" : "") + (x != x ? "nan" : "inf");
}

std::string Padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string ExponentFormText(Extended x, int decimals) {
  if (!IsFinite(x)) return NonFiniteText(x);
  return numeric::ExponentText(x.Wider(), decimals);
}

// Exact where the units take at most 18 significant digits; beyond that the value's
// whole-number form (2^63 and more, where every extended number is whole), and else
// printf's digits of the value as a double, which nothing here prints.
std::string FixedFormText(Extended x, int width, int decimals) {
  if (!IsFinite(x)) return Padded(NonFiniteText(x), width);
  if (const auto text = numeric::FixedText(x.Wider(), decimals)) return Padded(*text, width);
  std::string text = SignBit(x) ? "-" : "";
  if (Fabs(x) >= Extended(9223372036854775808.0L)) {
    int e = 0;
    const Extended fraction = Frexp(Fabs(x), &e);
    numeric::WholeNumber whole(static_cast<std::uint64_t>(Ldexp(fraction, 64)));
    whole.ShiftLeft(e - 64);
    text += whole.DecimalText();
    if (decimals > 0) text += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return Padded(text, width);
  }
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, x.Wider());
  return buffer;
}

std::string GeneralFormText(Extended x, int significant) {
  if (!IsFinite(x)) return NonFiniteText(x);
  return numeric::GeneralText(x.Wider(), significant);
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
// Where long double is not the extended format, the desktop's C library is not there to
// ask: the functions are computed in the quadruple format and rounded to the extended one.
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
Extended Acos(Extended x) {
  return Rounded(numeric::ExtendedAcos(x.Wider()));
}

#endif

}  // namespace tarvone
