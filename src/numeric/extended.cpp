#include "numeric/extended.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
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
  const auto [digits, exponent] = numeric::RoundToSignificant(x.Wider(), decimals + 1);
  std::string text = SignBit(x) ? "-" : "";
  std::string d = digits == 0 ? std::string(static_cast<std::size_t>(decimals) + 1, '0')
                              : numeric::WholeDigits(digits);
  text += d[0];
  if (decimals > 0) text += "." + d.substr(1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text += exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

namespace {

// The power of ten e with 10^e <= a < 10^(e + 1), for finite a > 0.
int DecimalExponent(Wide a) {
  int e2 = 0;
  numeric::SplitBinary(a, e2);
  int e = static_cast<int>(__builtin_floor(e2 * 0.30102999566398119521));
  const auto below = [&a](int power) {  // 10^power <= a
    return numeric::CompareDecimal(numeric::DecimalParts{false, "1", power}, a) <= 0;
  };
  while (!below(e)) --e;
  while (below(e + 1)) ++e;
  return e;
}

// |x| in units of 10^-decimals, rounded to nearest with ties to even, when that takes at
// most 18 significant digits.
std::optional<numeric::Bits128> FixedUnits(Wide a, int decimals) {
  if (a == 0) return numeric::Bits128{0};
  const int e = DecimalExponent(a);
  const int count = e + 1 + decimals;
  if (count > 18) return std::nullopt;
  if (count < 0) return numeric::Bits128{0};
  if (count == 0) {  // below one unit: one unit beyond its half, else none (a tie is even)
    const bool above = numeric::CompareDecimal(numeric::DecimalParts{false, "5", -decimals - 1}, a) < 0;
    return numeric::Bits128{above ? 1u : 0u};
  }
  const auto [digits, exponent] = numeric::RoundToSignificant(a, count);
  // A carry into the next power of ten gives one unit ten times as large.
  return numeric::Bits128{digits} * (exponent > e ? 10 : 1);
}

}  // namespace

// Exact where the units take at most 18 significant digits; beyond that the value's
// whole-number form (2^63 and more, where every extended number is whole), and else
// printf's digits of the value as a double, which nothing here prints.
std::string FixedFormText(Extended x, int width, int decimals) {
  if (!IsFinite(x)) return Padded(NonFiniteText(x), width);
  std::string text = SignBit(x) ? "-" : "";
  if (const auto units = FixedUnits(Fabs(x).Wider(), decimals)) {
    numeric::Bits128 unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    text += numeric::WholeDigits(*units / unit);
    if (decimals > 0) {
      const std::string fraction = numeric::WholeDigits(*units % unit);
      text += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return Padded(text, width);
  }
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

// %g: the exponent form's exponent X of significant digits picks the fixed form with
// significant - 1 - X decimals where -4 <= X < significant, and the trailing zeros of the
// fraction go.
std::string GeneralFormText(Extended x, int significant) {
  if (!IsFinite(x)) return NonFiniteText(x);
  if (significant == 0) significant = 1;
  std::string text = ExponentFormText(x, significant - 1);
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string tail;
  if (exponent >= -4 && exponent < significant) {
    text = FixedFormText(x, 0, significant - 1 - exponent);
  } else {
    tail = text.substr(e);
    text.erase(e);
  }
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text + tail;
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
Extended Acos(Extended x) {
  return Rounded(numeric::ExtendedAcos(x.Wider()));
}

#endif

}  // namespace tarvone
