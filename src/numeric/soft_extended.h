// The x87 extended format (64-bit significand with its explicit leading bit, 15-bit
// exponent biased by 16383, subnormals down to 2^-16445) carried in integers, with the
// arithmetic of the x87 unit in its default mode: + - * / and the square root correctly
// rounded to nearest with ties to even, overflow to infinity, gradual underflow, and NaNs
// as the unit makes them (the default NaN of an invalid operation is negative, an operand
// NaN is passed on quieted). The WebAssembly build's Extended: its long double is the
// quadruple format, whose software operations are slow, and every correctly rounded result
// is the x87 unit's by definition, so the digits are the desktop's.
//
// Everything is done in 64-bit words: WebAssembly has 64-bit adds, shifts and low
// products but no 128-bit ones (a 128-bit product or shift is a call into its run time),
// so a 128-bit value is a pair of words and a 64 x 64 product is made of 32-bit halves.
//
// A finite value is m * 2^(E - 16446), m the 64-bit significand and E the biased exponent,
// counted as 1 for the subnormals (biased 0): one rule for both.
#pragma once

#include <cfloat>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace tarvone::numeric {

namespace soft {

inline constexpr int kBias = 16383;
inline constexpr int kInfiniteExponent = 0x7FFF;
inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
inline constexpr std::uint16_t kSignBit = 0x8000;

// The number of leading zero bits of x, for x other than 0.
constexpr int LeadingZeros(std::uint64_t x) noexcept {
  return __builtin_clzll(x);
}

// The 128-bit product of two words, from four products of their 32-bit halves.
struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

constexpr Wide Multiply(std::uint64_t a, std::uint64_t b) noexcept {
  const std::uint64_t a0 = a & 0xFFFFFFFFu;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & 0xFFFFFFFFu;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t p11 = a1 * b1;
  // The middle column's sum carries at most into bit 33 of the high word.
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// A quadruple number in memory (WebAssembly is little-endian: the low word first).
struct QuadrupleWords {
  std::uint64_t low;
  std::uint64_t high;
};

// (high, low) / d for d with its leading bit set and high < d: the quotient, which fits a
// word, and the remainder. Two divisions of a word by 32-bit digits, each estimate
// corrected at most twice (Knuth's algorithm D).
struct QuotientRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

constexpr QuotientRemainder Divide(std::uint64_t high, std::uint64_t low,
                                   std::uint64_t d) noexcept {
  constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
  const std::uint64_t d1 = d >> 32;
  const std::uint64_t d0 = d & 0xFFFFFFFFu;
  const std::uint64_t n1 = low >> 32;
  const std::uint64_t n0 = low & 0xFFFFFFFFu;
  std::uint64_t q1 = high / d1;
  std::uint64_t r = high - q1 * d1;
  while (q1 >= kDigit || q1 * d0 > ((r << 32) | n1)) {
    --q1;
    r += d1;
    if (r >= kDigit) break;
  }
  const std::uint64_t middle = (high << 32) + n1 - q1 * d;  // below d
  std::uint64_t q0 = middle / d1;
  r = middle - q0 * d1;
  while (q0 >= kDigit || q0 * d0 > ((r << 32) | n0)) {
    --q0;
    r += d1;
    if (r >= kDigit) break;
  }
  return {(q1 << 32) | q0, (middle << 32) + n0 - q0 * d};
}

}  // namespace soft

class SoftExtended {
 public:
  constexpr SoftExtended() noexcept = default;
  // Every int, long long, double and float exactly; a long double (the quadruple format on
  // WebAssembly) rounded to nearest.
  template <class T>
  requires std::is_arithmetic_v<T>
  constexpr SoftExtended(T x) noexcept  // NOLINT: implicit, as a number
      : SoftExtended(From(x)) {}

  // The value with this sign and biased exponent (bit 15 the sign) and this significand.
  static constexpr SoftExtended FromBits(std::uint16_t signExponent,
                                         std::uint64_t significand) noexcept {
    SoftExtended x;
    x.bits_ = (static_cast<unsigned __int128>(signExponent) << 64) | significand;
    return x;
  }
  constexpr std::uint16_t SignExponent() const noexcept {
    return static_cast<std::uint16_t>(bits_ >> 64);
  }
  constexpr std::uint64_t Significand() const noexcept { return static_cast<std::uint64_t>(bits_); }

  // The quadruple number of the same value (exact), as its high and low words, and the
  // nearest extended number to a quadruple one.
  constexpr soft::Wide QuadrupleBits() const noexcept;
  static constexpr SoftExtended FromQuadrupleBits(std::uint64_t high, std::uint64_t low) noexcept;

  // Truncated towards zero for the integers (out of range: the x87 unit's integer
  // indefinite, the least value of a signed type), rounded to nearest for the others.
  template <class T>
  requires std::is_arithmetic_v<T>
  explicit constexpr operator T() const noexcept { return To<T>(); }

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept {
    return Add(a, b, 0);
  }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept {
    return Add(a, b, soft::kSignBit);
  }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept {
    return Multiply(a, b);
  }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept {
    return Divide(a, b);
  }
  constexpr SoftExtended operator-() const noexcept {
    return FromBits(static_cast<std::uint16_t>(SignExponent() ^ soft::kSignBit), Significand());
  }
  constexpr SoftExtended operator+() const noexcept { return *this; }
  constexpr SoftExtended& operator+=(SoftExtended b) noexcept { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) noexcept { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) noexcept { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) noexcept { return *this = *this / b; }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) noexcept {
    if (a.IsNan() || b.IsNan()) return false;
    return (a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand()) ||
           (a.IsZero() && b.IsZero());
  }
  friend constexpr bool operator!=(SoftExtended a, SoftExtended b) noexcept { return !(a == b); }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) noexcept { return Less(a, b); }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) noexcept { return Less(b, a); }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) noexcept {
    return Less(a, b) || a == b;
  }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) noexcept {
    return Less(b, a) || a == b;
  }

  constexpr bool SignBit() const noexcept { return (SignExponent() & soft::kSignBit) != 0; }
  constexpr int BiasedExponent() const noexcept { return SignExponent() & 0x7FFF; }
  constexpr bool IsFinite() const noexcept { return BiasedExponent() != soft::kInfiniteExponent; }
  constexpr bool IsNan() const noexcept {
    return !IsFinite() && (Significand() & ~soft::kLeadingBit) != 0;
  }
  constexpr bool IsZero() const noexcept { return Significand() == 0 && IsFinite(); }
  constexpr SoftExtended Magnitude() const noexcept {
    return FromBits(static_cast<std::uint16_t>(SignExponent() & 0x7FFF), Significand());
  }

  // The x87 unit's default NaN (the "real indefinite": negative, only the quiet bit),
  // the result of every invalid operation.
  static constexpr SoftExtended DefaultNan() noexcept {
    return FromBits(soft::kSignBit | soft::kInfiniteExponent, soft::kLeadingBit | soft::kQuietBit);
  }
  static constexpr SoftExtended Infinity(bool negative = false) noexcept {
    return FromBits((negative ? soft::kSignBit : 0) | soft::kInfiniteExponent, soft::kLeadingBit);
  }
  static constexpr SoftExtended Zero(bool negative = false) noexcept {
    return FromBits(negative ? soft::kSignBit : 0, 0);
  }

  // (high + low / 2^64) 2^(e - 16446), high with its leading bit set or e = 1, rounded to
  // nearest with ties to even, into the subnormals below e = 1 and to infinity above.
  static constexpr SoftExtended Round(bool negative, int e, std::uint64_t high,
                                      std::uint64_t low) noexcept;

  // The NaN of an operation on a and b where one is a NaN: as the x87 unit chooses it.
  static constexpr SoftExtended NanOf(SoftExtended a, SoftExtended b) noexcept;

  // sqrt(x), correctly rounded.
  constexpr SoftExtended SquareRoot() const noexcept;

  // a * b + c, the product rounded and then the sum (not fused: the same as the two
  // operations), in one call: a series' step by Horner's rule.
  static constexpr SoftExtended MultiplyThenAdd(SoftExtended a, SoftExtended b,
                                                SoftExtended c) noexcept {
    return AddInline(MultiplyInline(a, b), c, 0);
  }

  // The significand with its leading bit set and the exponent to go with it, for finite
  // values other than 0 (subnormals get an exponent below 1).
  constexpr void Normalized(std::uint64_t& m, int& e) const noexcept {
    m = Significand();
    e = BiasedExponent();
    if (e == 0) e = 1;
    if ((m & soft::kLeadingBit) == 0) {
      const int shift = soft::LeadingZeros(m);
      m <<= shift;
      e -= shift;
    }
  }

 private:
  template <class T>
  static constexpr SoftExtended From(T x) noexcept;
  template <class T>
  constexpr T To() const noexcept;
  template <int Digits, int ExponentBits>
  constexpr std::uint64_t ToBinaryBits() const noexcept;
  template <int Digits, int ExponentBits>
  static constexpr SoftExtended FromBinaryBits(std::uint64_t bits) noexcept;
  template <class T>
  constexpr T ToInteger() const noexcept;

  // The operations on normal operands, the common case, kept short; they hand every other
  // case (zeros, subnormals, infinities, NaNs, results beyond the normal range) to the
  // complete ones.
  static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, std::uint16_t flip) noexcept {
    return AddInline(a, b, flip);
  }
  static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) noexcept {
    return MultiplyInline(a, b);
  }
  // Their bodies, inlined into those and into MultiplyThenAdd alone.
  [[gnu::always_inline]] static constexpr SoftExtended AddInline(SoftExtended a, SoftExtended b,
                                                                 std::uint16_t flip) noexcept;
  [[gnu::always_inline]] static constexpr SoftExtended MultiplyInline(SoftExtended a,
                                                                      SoftExtended b) noexcept;
  static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b) noexcept;
  static constexpr SoftExtended AddAny(SoftExtended a, SoftExtended b, std::uint16_t flip) noexcept;
  static constexpr SoftExtended MultiplyAny(SoftExtended a, SoftExtended b) noexcept;
  static constexpr SoftExtended DivideAny(SoftExtended a, SoftExtended b) noexcept;
  // (high + low / 2^64) 2^(e - 16446) rounded, for high with its leading bit set.
  static constexpr SoftExtended RoundNormal(std::uint16_t sign, int e, std::uint64_t high,
                                            std::uint64_t low) noexcept {
    if (static_cast<unsigned>(e - 1) >= soft::kInfiniteExponent - 1) [[unlikely]] {
      return Round(sign != 0, e, high, low);
    }
    if (low > soft::kLeadingBit || (low == soft::kLeadingBit && (high & 1) != 0)) {
      if (++high == 0) {
        high = soft::kLeadingBit;
        if (++e == soft::kInfiniteExponent) return Infinity(sign != 0);
      }
    }
    return FromBits(static_cast<std::uint16_t>(sign | e), high);
  }
  // Both biased exponents within the normal range and both leading bits set.
  static constexpr bool BothNormal(int ea, int eb, std::uint64_t ma, std::uint64_t mb) noexcept {
    return static_cast<unsigned>(ea - 1) < soft::kInfiniteExponent - 1 &&
           static_cast<unsigned>(eb - 1) < soft::kInfiniteExponent - 1 && ((ma & mb) >> 63) != 0;
  }
  static constexpr bool Less(SoftExtended a, SoftExtended b) noexcept;

  // The significand in the low word, the sign and exponent above it: one scalar, which
  // WebAssembly passes in two 64-bit values where a structure goes through memory.
  unsigned __int128 bits_ = 0;
};

constexpr SoftExtended SoftExtended::Round(bool negative, int e, std::uint64_t high,
                                           std::uint64_t low) noexcept {
  const std::uint16_t sign = negative ? soft::kSignBit : 0;
  if (e >= soft::kInfiniteExponent) return Infinity(negative);
  if (e < 1) {
    // Below the normal range: shifted to the subnormals' scale, the bits shifted out
    // kept as one sticky bit.
    const int shift = 1 - e;
    if (shift >= 128) {
      low = (high | low) != 0 ? 1 : 0;
      high = 0;
    } else if (shift >= 64) {
      const std::uint64_t lost = shift == 64 ? low : low | (high << (128 - shift));
      low = shift == 64 ? high : high >> (shift - 64);
      low |= lost != 0 ? 1 : 0;
      high = 0;
    } else {
      const std::uint64_t lost = low << (64 - shift);
      low = (low >> shift) | (high << (64 - shift)) | (lost != 0 ? 1 : 0);
      high >>= shift;
    }
    e = 1;
  }
  if (low > soft::kLeadingBit || (low == soft::kLeadingBit && (high & 1) != 0)) {
    ++high;
    if (high == 0) {  // carried out of the significand
      high = soft::kLeadingBit;
      if (++e >= soft::kInfiniteExponent) return Infinity(negative);
    }
  }
  // A subnormal that rounded up to 2^-16382 has its leading bit now and is normal.
  const int biased = (high & soft::kLeadingBit) != 0 ? e : 0;
  return FromBits(static_cast<std::uint16_t>(sign | biased), high);
}

constexpr SoftExtended SoftExtended::NanOf(SoftExtended a, SoftExtended b) noexcept {
  const auto quiet = [](SoftExtended x) {
    return FromBits(x.SignExponent(), x.Significand() | soft::kQuietBit);
  };
  if (!b.IsNan()) return quiet(a);
  if (!a.IsNan()) return quiet(b);
  // Both: a quiet one before a signalling one, else the larger significand, else the
  // positive one.
  const bool aQuiet = (a.Significand() & soft::kQuietBit) != 0;
  const bool bQuiet = (b.Significand() & soft::kQuietBit) != 0;
  if (aQuiet != bQuiet) return aQuiet ? a : b;
  if (a.Significand() != b.Significand()) return quiet(a.Significand() > b.Significand() ? a : b);
  return quiet(a.SignBit() ? b : a);
}

constexpr SoftExtended SoftExtended::AddAny(SoftExtended a, SoftExtended b,
                                            std::uint16_t flip) noexcept {
  int ea = a.BiasedExponent();
  int eb = b.BiasedExponent();
  if (ea == soft::kInfiniteExponent || eb == soft::kInfiniteExponent) [[unlikely]] {
    if (a.IsNan() || b.IsNan()) return NanOf(a, b);
    const bool bNegative = ((b.SignExponent() ^ flip) & soft::kSignBit) != 0;
    if (ea != soft::kInfiniteExponent) return Infinity(bNegative);
    if (eb == soft::kInfiniteExponent && a.SignBit() != bNegative) return DefaultNan();
    return a;
  }
  bool na = a.SignBit();
  bool nb = ((b.SignExponent() ^ flip) & soft::kSignBit) != 0;
  std::uint64_t ma = a.Significand();
  std::uint64_t mb = b.Significand();
  if (mb == 0) {
    // x + 0 is x; of two zeros the sum is -0 only when both are.
    return ma == 0 ? Zero(na && nb) : a;
  }
  if (ma == 0) return FromBits(static_cast<std::uint16_t>(b.SignExponent() ^ flip), mb);
  if (ea == 0) ea = 1;
  if (eb == 0) eb = 1;
  // |a| >= |b| from here on.
  if (ea < eb || (ea == eb && ma < mb)) {
    std::swap(ea, eb);
    std::swap(ma, mb);
    std::swap(na, nb);
  }
  // b aligned with a over two words, the bits shifted out of them kept as a sticky bit.
  const int d = ea - eb;
  std::uint64_t bh = 0;
  std::uint64_t bl = 0;
  if (d == 0) {
    bh = mb;
  } else if (d < 64) {
    bh = mb >> d;
    bl = mb << (64 - d);
  } else if (d < 128) {
    bl = d == 64 ? mb : (mb >> (d - 64)) | ((mb << (128 - d)) != 0 ? 1 : 0);
  } else {
    bl = 1;
  }
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  int e = ea;
  if (na == nb) {
    high = ma + bh;
    low = bl;
    if (high < ma) {  // a carry: one bit more
      low = (low >> 1) | (high << 63) | (low & 1);
      high = (high >> 1) | soft::kLeadingBit;
      ++e;
    }
  } else {
    low = 0 - bl;
    high = ma - bh - (bl != 0 ? 1 : 0);
    if (high == 0 && low == 0) return Zero();  // x - x is +0
    if ((high & soft::kLeadingBit) == 0) {
      // Cancellation: shifted back up, but not below the subnormals' exponent (the
      // result is exact there).
      int shift = high != 0 ? soft::LeadingZeros(high) : 64 + soft::LeadingZeros(low);
      if (shift > e - 1) shift = e - 1;
      if (shift >= 64) {
        high = low << (shift - 64);
        low = 0;
      } else if (shift > 0) {
        high = (high << shift) | (low >> (64 - shift));
        low <<= shift;
      }
      e -= shift;
    }
  }
  return Round(na, e, high, low);
}

constexpr SoftExtended SoftExtended::MultiplyAny(SoftExtended a, SoftExtended b) noexcept {
  const bool negative = a.SignBit() != b.SignBit();
  if (!a.IsFinite() || !b.IsFinite()) [[unlikely]] {
    if (a.IsNan() || b.IsNan()) return NanOf(a, b);
    if (a.IsZero() || b.IsZero()) return DefaultNan();  // infinity times 0
    return Infinity(negative);
  }
  if (a.Significand() == 0 || b.Significand() == 0) return Zero(negative);
  std::uint64_t ma = 0;
  std::uint64_t mb = 0;
  int ea = 0;
  int eb = 0;
  a.Normalized(ma, ea);
  b.Normalized(mb, eb);
  soft::Wide p = soft::Multiply(ma, mb);
  int e = ea + eb - 16382;
  if ((p.high & soft::kLeadingBit) == 0) {
    p.high = (p.high << 1) | (p.low >> 63);
    p.low <<= 1;
    --e;
  }
  return Round(negative, e, p.high, p.low);
}

constexpr SoftExtended SoftExtended::DivideAny(SoftExtended a, SoftExtended b) noexcept {
  const bool negative = a.SignBit() != b.SignBit();
  if (!a.IsFinite() || !b.IsFinite()) [[unlikely]] {
    if (a.IsNan() || b.IsNan()) return NanOf(a, b);
    if (!a.IsFinite()) return b.IsFinite() ? Infinity(negative) : DefaultNan();
    return Zero(negative);  // finite over infinite
  }
  if (b.Significand() == 0) return a.Significand() == 0 ? DefaultNan() : Infinity(negative);
  if (a.Significand() == 0) return Zero(negative);
  std::uint64_t ma = 0;
  std::uint64_t mb = 0;
  int ea = 0;
  int eb = 0;
  a.Normalized(ma, ea);
  b.Normalized(mb, eb);
  // The quotient of ma 2^64 (or ma 2^63 where ma >= mb) by mb has 64 bits; the remainder
  // says where the rest lies against a half.
  int e = ea - eb + 16382;
  std::uint64_t nh = ma;
  std::uint64_t nl = 0;
  if (ma >= mb) {
    nh = ma >> 1;
    nl = ma << 63;
    ++e;
  }
  const auto [q, r] = soft::Divide(nh, nl, mb);
  // 2r against mb: the rest above a half or below it (never on it: a quotient of two
  // 64-bit significands that needs 65 bits is never exact), its low bit saying inexact.
  std::uint64_t low = 0;
  if (r != 0) low = r >= soft::kLeadingBit || 2 * r > mb ? soft::kLeadingBit | 1 : 1;
  return Round(negative, e, q, low);
}

constexpr SoftExtended SoftExtended::AddInline(SoftExtended a, SoftExtended b,
                                               std::uint16_t flip) noexcept {
  std::uint16_t sa = a.SignExponent();
  std::uint16_t sb = static_cast<std::uint16_t>(b.SignExponent() ^ flip);
  int ea = sa & 0x7FFF;
  int eb = sb & 0x7FFF;
  std::uint64_t ma = a.Significand();
  std::uint64_t mb = b.Significand();
  if (!BothNormal(ea, eb, ma, mb)) [[unlikely]]
    return AddAny(a, b, flip);
  if (ea < eb || (ea == eb && ma < mb)) {  // |a| >= |b| from here on
    std::swap(sa, sb);
    std::swap(ea, eb);
    std::swap(ma, mb);
  }
  const int d = ea - eb;
  if (d >= 64) [[unlikely]]
    return AddAny(a, b, flip);
  // b aligned with a over two words, exactly.
  const std::uint64_t bh = mb >> d;
  const std::uint64_t bl = d == 0 ? 0 : mb << (64 - d);
  const std::uint16_t sign = sa & soft::kSignBit;
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  if (((sa ^ sb) & soft::kSignBit) == 0) {
    high = ma + bh;
    low = bl;
    if (high < ma) {  // a carry: one bit more (the bit shifted out of low is 0)
      low = (low >> 1) | (high << 63);
      high = (high >> 1) | soft::kLeadingBit;
      ++ea;
    }
  } else {
    low = 0 - bl;
    high = ma - bh - (bl != 0 ? 1 : 0);
    if ((high & soft::kLeadingBit) == 0) {
      if (high == 0 && low == 0) return Zero();  // x - x is +0
      const int shift = high != 0 ? soft::LeadingZeros(high) : 64 + soft::LeadingZeros(low);
      if (shift >= ea) [[unlikely]]
        return AddAny(a, b, flip);  // into the subnormals
      if (shift >= 64) {
        high = low << (shift - 64);
        low = 0;
      } else {
        high = (high << shift) | (low >> (64 - shift));
        low <<= shift;
      }
      ea -= shift;
    }
  }
  return RoundNormal(sign, ea, high, low);
}

constexpr SoftExtended SoftExtended::MultiplyInline(SoftExtended a, SoftExtended b) noexcept {
  const int ea = a.BiasedExponent();
  const int eb = b.BiasedExponent();
  if (!BothNormal(ea, eb, a.Significand(), b.Significand())) [[unlikely]]
    return MultiplyAny(a, b);
  soft::Wide p = soft::Multiply(a.Significand(), b.Significand());
  int e = ea + eb - 16382;
  if ((p.high & soft::kLeadingBit) == 0) {
    p.high = (p.high << 1) | (p.low >> 63);
    p.low <<= 1;
    --e;
  }
  return RoundNormal((a.SignExponent() ^ b.SignExponent()) & soft::kSignBit, e, p.high, p.low);
}

constexpr SoftExtended SoftExtended::Divide(SoftExtended a, SoftExtended b) noexcept {
  const int ea = a.BiasedExponent();
  const int eb = b.BiasedExponent();
  const std::uint64_t ma = a.Significand();
  const std::uint64_t mb = b.Significand();
  if (!BothNormal(ea, eb, ma, mb)) [[unlikely]]
    return DivideAny(a, b);
  // As in DivideAny: a 64-bit quotient and the remainder against a half.
  const bool larger = ma >= mb;
  const auto [q, r] = soft::Divide(larger ? ma >> 1 : ma, larger ? ma << 63 : 0, mb);
  std::uint64_t low = 0;
  if (r != 0) low = r >= soft::kLeadingBit || 2 * r > mb ? soft::kLeadingBit | 1 : 1;
  return RoundNormal((a.SignExponent() ^ b.SignExponent()) & soft::kSignBit,
                     ea - eb + 16382 + (larger ? 1 : 0), q, low);
}

constexpr SoftExtended SoftExtended::SquareRoot() const noexcept {
  if (!IsFinite() || Significand() == 0 || SignBit()) [[unlikely]] {
    if (IsNan()) return NanOf(*this, *this);
    if (Significand() == 0 && IsFinite()) return *this;  // +-0
    if (SignBit()) return DefaultNan();
    return *this;  // +infinity
  }
  std::uint64_t m = 0;
  int e = 0;
  Normalized(m, e);
  // x = m 2^k; with k even, sqrt(x) = sqrt(m 2^64) 2^((k - 64) / 2), else
  // sqrt(m 2^63) 2^((k - 63) / 2): the root of a 127- or 128-bit whole number n, in
  // [2^63, 2^64).
  const int k = e - 16446;
  const bool odd = (k & 1) != 0;
  const std::uint64_t nh = odd ? m >> 1 : m;
  const std::uint64_t nl = odd ? m << 63 : 0;
  // A double's root is within 2^12 of floor(sqrt(n)); one step s += (n - s^2) / 2s in
  // doubles brings it within one, and exact residuals finish it.
  const double n = static_cast<double>(nh) * 0x1p64 + static_cast<double>(nl);
  const double root = __builtin_sqrt(n);
  std::uint64_t s = root >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(root);
  // residual n - s^2, signed, over two words
  const auto residual = [&](std::uint64_t t, bool& below) {
    const soft::Wide square = soft::Multiply(t, t);
    below = square.high > nh || (square.high == nh && square.low > nl);
    if (below) {
      return soft::Wide{square.high - nh - (square.low < nl ? 1 : 0), square.low - nl};
    }
    return soft::Wide{nh - square.high - (nl < square.low ? 1 : 0), nl - square.low};
  };
  bool below = false;
  soft::Wide rest = residual(s, below);
  const double step = (static_cast<double>(rest.high) * 0x1p64 + static_cast<double>(rest.low)) /
                      (2.0 * static_cast<double>(s));
  const auto change = static_cast<std::uint64_t>(step + 0.5);
  // (the root is below 2^64, and s + change never beyond it)
  s = below ? s - change : (s + change < s ? ~std::uint64_t{0} : s + change);
  rest = residual(s, below);
  while (below) {  // s^2 > n
    --s;
    rest = residual(s, below);
  }
  // (s + 1)^2 <= n, that is n - s^2 >= 2s + 1: one more.
  while (s != ~std::uint64_t{0} &&
         (rest.high > (s >> 63) || (rest.high == (s >> 63) && rest.low >= 2 * s + 1))) {
    ++s;
    rest = residual(s, below);
  }
  // sqrt(n) = s + f, f above a half exactly when n - s^2 > s (never on it).
  const bool up = rest.high != 0 || rest.low > s;
  int result = (k - (odd ? 63 : 64)) / 2 + 16446;
  if (up) {
    ++s;
    if (s == 0) {
      s = soft::kLeadingBit;
      ++result;
    }
  }
  return FromBits(static_cast<std::uint16_t>(result), s);
}

constexpr bool SoftExtended::Less(SoftExtended a, SoftExtended b) noexcept {
  if (a.IsNan() || b.IsNan()) return false;
  const bool na = a.SignBit();
  const bool nb = b.SignBit();
  if (na != nb) return na && !(a.IsZero() && b.IsZero());
  const int ea = a.BiasedExponent();
  const int eb = b.BiasedExponent();
  const bool magnitudeLess = ea < eb || (ea == eb && a.Significand() < b.Significand());
  const bool magnitudeGreater = ea > eb || (ea == eb && a.Significand() > b.Significand());
  return na ? magnitudeGreater : magnitudeLess;
}

// An IEEE binary format of Digits significand bits (the leading one implicit) and
// ExponentBits exponent bits, in the low bits of a word.
template <int Digits, int ExponentBits>
constexpr SoftExtended SoftExtended::FromBinaryBits(std::uint64_t bits) noexcept {
  constexpr int kFraction = Digits - 1;
  constexpr int kMax = (1 << ExponentBits) - 1;
  constexpr int kOwnBias = kMax >> 1;
  const bool negative = ((bits >> (kFraction + ExponentBits)) & 1) != 0;
  const std::uint16_t sign = negative ? soft::kSignBit : 0;
  const int biased = static_cast<int>((bits >> kFraction) & kMax);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFraction) - 1);
  if (biased == kMax) {
    if (fraction == 0) return Infinity(negative);
    return FromBits(static_cast<std::uint16_t>(sign | soft::kInfiniteExponent),
                    soft::kLeadingBit | soft::kQuietBit | (fraction << (64 - Digits)));
  }
  if (biased == 0) {
    if (fraction == 0) return Zero(negative);
    // A subnormal of the narrow format is a normal extended number.
    const int shift = soft::LeadingZeros(fraction);
    const int e = 1 - kOwnBias - kFraction + 63 - shift + soft::kBias;
    return FromBits(static_cast<std::uint16_t>(sign | e), fraction << shift);
  }
  return FromBits(static_cast<std::uint16_t>(sign | (biased - kOwnBias + soft::kBias)),
                  soft::kLeadingBit | (fraction << (64 - Digits)));
}

template <int Digits, int ExponentBits>
constexpr std::uint64_t SoftExtended::ToBinaryBits() const noexcept {
  constexpr int kFraction = Digits - 1;
  constexpr int kMax = (1 << ExponentBits) - 1;
  constexpr int kOwnBias = kMax >> 1;
  const std::uint64_t sign = SignBit() ? std::uint64_t{1} << (kFraction + ExponentBits) : 0;
  const std::uint64_t infinite = std::uint64_t{kMax} << kFraction;
  if (!IsFinite()) {
    if (!IsNan()) return sign | infinite;
    // The NaN's leading fraction bits, the quiet one among them.
    const std::uint64_t fraction =
        (Significand() >> (64 - Digits)) & ((std::uint64_t{1} << kFraction) - 1);
    return sign | infinite | fraction | (std::uint64_t{1} << (kFraction - 1));
  }
  if (Significand() == 0) return sign;
  std::uint64_t m = 0;
  int e = 0;
  Normalized(m, e);
  // The value is m 2^(e - 16446); the narrow exponent of its leading bit:
  const int exponent = e - soft::kBias;
  if (exponent > kOwnBias) return sign | infinite;
  // Bits kept: Digits for a normal result, fewer into the subnormals.
  int drop = 64 - Digits;
  if (exponent < 1 - kOwnBias) drop += (1 - kOwnBias) - exponent;
  if (drop > 64) return sign;  // below half the least subnormal
  std::uint64_t kept = drop == 64 ? 0 : m >> drop;
  const std::uint64_t rest = drop == 64 ? m : m << (64 - drop);
  const bool up = rest > soft::kLeadingBit || (rest == soft::kLeadingBit && (kept & 1) != 0);
  // A normal value's leading bit adds one to the exponent field (biased - 1 + 1); a
  // rounding carry steps the exponent, up to infinity, and a subnormal into the normals.
  const std::uint64_t field =
      exponent >= 1 - kOwnBias ? std::uint64_t(exponent + kOwnBias - 1) << kFraction : 0;
  return sign | (field + kept + (up ? 1 : 0));
}

template <class T>
constexpr SoftExtended SoftExtended::From(T x) noexcept {
  if constexpr (std::is_same_v<T, bool>) {
    return From(static_cast<int>(x));
  } else if constexpr (std::is_integral_v<T>) {
    if (x == 0) return Zero();
    bool negative = false;
    std::uint64_t magnitude = static_cast<std::uint64_t>(x);
    if constexpr (std::is_signed_v<T>) {
      negative = x < 0;
      if (negative) magnitude = 0 - magnitude;
    }
    const int shift = soft::LeadingZeros(magnitude);
    return FromBits(
        static_cast<std::uint16_t>((negative ? soft::kSignBit : 0) | (soft::kBias + 63 - shift)),
        magnitude << shift);
  } else if constexpr (std::is_same_v<T, float>) {
    return FromBinaryBits<24, 8>(__builtin_bit_cast(std::uint32_t, x));
  } else if constexpr (std::is_same_v<T, double>) {
    return FromBinaryBits<53, 11>(__builtin_bit_cast(std::uint64_t, x));
  } else {
    static_assert(std::is_same_v<T, long double>);
#if LDBL_MANT_DIG == 113
    const auto words = __builtin_bit_cast(soft::QuadrupleWords, x);
    return FromQuadrupleBits(words.high, words.low);
#elif LDBL_MANT_DIG == 64
    // The x87 format itself: the significand, then the sign and exponent.
    struct Layout {
      std::uint64_t significand;
      std::uint16_t signExponent;
      std::uint16_t padding[3];
    };
    const auto layout = __builtin_bit_cast(Layout, x);
    return FromBits(layout.signExponent, layout.significand);
#else
#error "long double is neither the x87 extended nor the quadruple format"
#endif
  }
}

constexpr soft::Wide SoftExtended::QuadrupleBits() const noexcept {
  const std::uint64_t sign = SignBit() ? std::uint64_t{1} << 63 : 0;
  if (!IsFinite()) {
    if (!IsNan()) return {sign | (std::uint64_t{soft::kInfiniteExponent} << 48), 0};
    const std::uint64_t fraction = Significand() & ~soft::kLeadingBit;
    return {sign | (std::uint64_t{soft::kInfiniteExponent} << 48) | (fraction >> 15) |
                (std::uint64_t{1} << 47),
            fraction << 49};
  }
  if (Significand() == 0) return {sign, 0};
  // Both formats share the exponent's bias and the least normal 2^-16382; the extended
  // subnormals are the quadruple subnormals with 49 more bits below.
  const std::uint64_t fraction = Significand() & ~soft::kLeadingBit;
  return {sign | (std::uint64_t(BiasedExponent()) << 48) | (fraction >> 15), fraction << 49};
}

constexpr SoftExtended SoftExtended::FromQuadrupleBits(std::uint64_t high,
                                                       std::uint64_t low) noexcept {
  const bool negative = (high >> 63) != 0;
  const int biased = static_cast<int>((high >> 48) & 0x7FFF);
  const std::uint64_t fh = high & ((std::uint64_t{1} << 48) - 1);  // 112 fraction bits
  if (biased == soft::kInfiniteExponent) {
    if (fh == 0 && low == 0) return Infinity(negative);
    return FromBits(static_cast<std::uint16_t>((negative ? soft::kSignBit : 0) | biased),
                    soft::kLeadingBit | soft::kQuietBit | (fh << 15) | (low >> 49));
  }
  // The fraction's top 63 bits are the significand's below its leading bit; a quadruple
  // subnormal (fraction 2^-16494) has the subnormals' exponent 1 and no leading bit.
  const std::uint64_t top = (fh << 15) | (low >> 49);
  if (biased == 0) return Round(negative, 1, top, low << 15);
  return Round(negative, biased, soft::kLeadingBit | top, low << 15);
}

template <class T>
constexpr T SoftExtended::ToInteger() const noexcept {
  constexpr int kBits = std::numeric_limits<T>::digits + (std::is_signed_v<T> ? 1 : 0);
  if constexpr (!std::is_signed_v<T>) {
    // As the desktop's compiler converts: below 2^63 through a long long, above it the
    // part beyond 2^63 through one with the top bit added back.
    if constexpr (kBits == 64) {
      const SoftExtended top = FromBits(soft::kBias + 63, soft::kLeadingBit);
      if (*this < top) return static_cast<T>(ToInteger<long long>());
      return static_cast<T>(static_cast<std::uint64_t>((*this - top).ToInteger<long long>()) ^
                            soft::kLeadingBit);
    } else {
      return static_cast<T>(ToInteger<long long>());
    }
  } else {
    // The integer indefinite: the least value, for NaNs and everything out of range.
    const T indefinite = std::numeric_limits<T>::min();
    if (!IsFinite()) return indefinite;
    if (Significand() == 0) return 0;
    const int exponent = BiasedExponent() - soft::kBias;  // of the leading bit
    if (exponent < 0) return 0;
    if (exponent >= kBits - 1) return indefinite;  // |x| >= 2^(bits - 1); -2^(bits-1) too
    const std::uint64_t magnitude = Significand() >> (63 - exponent);
    return static_cast<T>(SignBit() ? 0 - magnitude : magnitude);
  }
}

template <class T>
constexpr T SoftExtended::To() const noexcept {
  if constexpr (std::is_same_v<T, bool>) {
    return !IsZero();
  } else if constexpr (std::is_integral_v<T>) {
    return ToInteger<T>();
  } else if constexpr (std::is_same_v<T, float>) {
    return __builtin_bit_cast(float, static_cast<std::uint32_t>(ToBinaryBits<24, 8>()));
  } else if constexpr (std::is_same_v<T, double>) {
    return __builtin_bit_cast(double, ToBinaryBits<53, 11>());
  } else {
    static_assert(std::is_same_v<T, long double>);
#if LDBL_MANT_DIG == 113
    const soft::Wide bits = QuadrupleBits();
    return __builtin_bit_cast(long double, soft::QuadrupleWords{bits.low, bits.high});
#else
    struct Layout {
      std::uint64_t significand;
      std::uint16_t signExponent;
      std::uint16_t padding[3];
    };
    return __builtin_bit_cast(long double, Layout{Significand(), SignExponent(), {0, 0, 0}});
#endif
  }
}

namespace soft {

// The functions of <cmath> on the format that the calculators take, as glibc gives them
// for the x87 format.

enum class Whole { TowardZero, Down, Up, HalfAway, HalfEven };

// x rounded to a whole number the given way (trunc, floor, ceil, round, nearbyint).
constexpr SoftExtended ToWhole(SoftExtended x, Whole way) noexcept {
  if (!x.IsFinite() || x.IsZero()) return x;
  const bool negative = x.SignBit();
  const int exponent = x.BiasedExponent() - kBias;  // of the leading bit
  if (exponent >= 63) return x;                     // whole already
  const std::uint64_t m = x.Significand();
  if (exponent < 0) {  // |x| < 1: 0 or 1
    const bool overHalf = exponent == -1 && m > kLeadingBit;
    const bool onHalf = exponent == -1 && m == kLeadingBit;
    bool one = false;
    switch (way) {
      case Whole::TowardZero:
        break;
      case Whole::Down:
        one = negative;
        break;
      case Whole::Up:
        one = !negative;
        break;
      case Whole::HalfAway:
        one = overHalf || onHalf;
        break;
      case Whole::HalfEven:
        one = overHalf;
        break;
    }
    return one ? SoftExtended(negative ? -1 : 1) : SoftExtended::Zero(negative);
  }
  const std::uint64_t unit = std::uint64_t{1} << (63 - exponent);
  const std::uint64_t fraction = m & (unit - 1);
  const std::uint64_t half = unit >> 1;
  std::uint64_t kept = m - fraction;
  bool up = false;  // one unit more (away from zero)
  switch (way) {
    case Whole::TowardZero:
      break;
    case Whole::Down:
      up = negative && fraction != 0;
      break;
    case Whole::Up:
      up = !negative && fraction != 0;
      break;
    case Whole::HalfAway:
      up = fraction >= half;
      break;
    case Whole::HalfEven:
      up = fraction > half || (fraction == half && (kept & unit) != 0);
      break;
  }
  int biased = x.BiasedExponent();
  if (up) {
    kept += unit;
    if (kept == 0) {  // up to the next power of two
      kept = kLeadingBit;
      ++biased;
    }
  }
  return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased),
                                kept);
}

// x * 2^n, rounded where it leaves the normal range.
constexpr SoftExtended Ldexp(SoftExtended x, int n) noexcept {
  if (!x.IsFinite() || x.IsZero()) return x;
  std::uint64_t m = 0;
  int e = 0;
  x.Normalized(m, e);
  // Far enough beyond either end that the result is infinite or 0 anyway.
  if (n > 40000) n = 40000;
  if (n < -40000) n = -40000;
  return SoftExtended::Round(x.SignBit(), e + n, m, 0);
}

// x = f 2^e with |f| in [0.5, 1), for finite x other than 0; else x itself and e = 0.
constexpr SoftExtended Frexp(SoftExtended x, int* e) noexcept {
  *e = 0;
  if (!x.IsFinite() || x.IsZero()) return x;
  std::uint64_t m = 0;
  int biased = 0;
  x.Normalized(m, biased);
  *e = biased - (kBias - 1);
  return SoftExtended::FromBits(
      static_cast<std::uint16_t>((x.SignBit() ? kSignBit : 0) | (kBias - 1)), m);
}

// The remainder of x / y with the quotient truncated, exact, with the sign of x.
constexpr SoftExtended Fmod(SoftExtended x, SoftExtended y) noexcept {
  if (x.IsNan() || y.IsNan()) return SoftExtended::NanOf(x, y);
  if (!x.IsFinite() || y.IsZero()) return SoftExtended::DefaultNan();
  if (!y.IsFinite() || x.IsZero()) return x;
  if (x.Magnitude() < y.Magnitude()) return x;
  std::uint64_t mx = 0, my = 0;
  int ex = 0, ey = 0;
  x.Normalized(mx, ex);
  y.Normalized(my, ey);
  // r = mx 2^(ex - ey) mod my, the exponent's difference taken up to 63 bits a step.
  std::uint64_t r = mx >= my ? mx - my : mx;
  for (int left = ex - ey; left > 0;) {
    const int step = left < 63 ? left : 63;
    r = Divide(r >> (64 - step), r << step, my).remainder;
    left -= step;
  }
  if (r == 0) return SoftExtended::Zero(x.SignBit());
  const int shift = LeadingZeros(r);
  return SoftExtended::Round(x.SignBit(), ey - shift, r << shift, 0);
}

// The neighbour of x towards toward.
constexpr SoftExtended NextAfter(SoftExtended x, SoftExtended toward) noexcept {
  if (x.IsNan() || toward.IsNan()) return x + toward;
  if (x == toward) return toward;
  if (x.IsZero()) return SoftExtended::FromBits(toward.SignBit() ? kSignBit : 0, 1);
  std::uint64_t m = x.Significand();
  int biased = x.BiasedExponent();
  // Away from zero is one step up in the magnitude, towards zero one down.
  if ((x < toward) != x.SignBit()) {
    ++m;
    if (m == 0) {
      m = kLeadingBit;
      ++biased;
    } else if (biased == 0 && m == kLeadingBit) {
      biased = 1;  // the least normal
    }
  } else {
    if (m == kLeadingBit && biased > 1) {
      m = ~std::uint64_t{0};
      --biased;
    } else {
      --m;
      if (biased == 1 && m < kLeadingBit) biased = 0;
    }
  }
  return SoftExtended::FromBits(static_cast<std::uint16_t>((x.SignBit() ? kSignBit : 0) | biased),
                                m);
}

}  // namespace soft

}  // namespace tarvone::numeric
