#include "number_text/exact_decimal.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "numeric/extended.h"

namespace tarvone {

namespace {

constexpr auto kPowersOfTen = [] {
  std::array<Whole128, 39> powers{};
  Whole128 p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

struct Significand {
  std::uint64_t m;
  int e;
};

// |value| = m * 2^e, value finite and not 0, with m the significand of the extended format.
Significand Decompose(Extended value) {
#if TARVONE_EXTENDED_IS_LONG_DOUBLE
  if constexpr (std::endian::native == std::endian::little) {
    // The x87 extended format: the 64-bit significand with its explicit leading bit, then
    // the sign and the 15-bit exponent biased by 16383.
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t m;
    std::memcpy(&m, bytes, 8);
    const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    // Subnormals have the biased exponent 0 and scale as 1 would.
    return {m, (biased == 0 ? 1 : biased) - 16383 - 63};
  }
  // Exact: the significand has 64 bits.
  int exponent = 0;
  const Extended fraction = Frexp(Fabs(value), &exponent);
  return {static_cast<std::uint64_t>(Ldexp(fraction, 64)), exponent - 64};
#else
  // The same fields, held in integers (numeric/soft_extended.h).
  const int biased = value.BiasedExponent();
  return {value.Significand(), (biased == 0 ? 1 : biased) - 16383 - 63};
#endif
}

}  // namespace

Whole128 PowerOfTen(int k) {
  return kPowersOfTen[k];
}

std::optional<Whole128> ScaledWhole(Extended value, int k, Ties ties) {
  if (!IsFinite(value) || k < 0 || k > 18) return std::nullopt;
  if (value == 0) return Whole128{0};
  const auto [m, e] = Decompose(value);
  // m < 2^64 and 10^18 < 2^60, so the product stays below 2^124.
  const Whole128 product = static_cast<Whole128>(m) * static_cast<Whole128>(PowerOfTen(k));
  if (e >= 0) {
    if (e > 3) return std::nullopt;
    return product << e;
  }
  const int shift = -e;
  if (shift >= 125) return Whole128{0};  // below a quarter: rounds to 0
  const Whole128 whole = product >> shift;
  const Whole128 rest = product - (whole << shift);
  const Whole128 half = Whole128{1} << (shift - 1);
  const bool up = rest > half || (rest == half && (ties == Ties::AwayFromZero || (whole & 1) != 0));
  return up ? whole + 1 : whole;
}

void AppendDigits(Whole128 n, char*& out) {
  char reversed[40];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  } while (n != 0);
  while (count > 0) *out++ = reversed[--count];
}

}  // namespace tarvone
