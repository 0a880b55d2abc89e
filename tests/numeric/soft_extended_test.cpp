// The x87 extended format in integers (the WebAssembly build's arithmetic) against the x87
// unit and the C library of this desktop build, which are its reference: the same 80 bits
// for every operation, conversion and rounding function, NaNs and their signs included.
#include "numeric/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace tarvone::numeric {
namespace {

using Soft = SoftExtended;
using Quad = __float128;

// The 80 bits of an x87 value, as a soft one.
Soft Bits(long double x) {
  // A long double here is wider than its 80 bits: the significand fills the low 8 bytes, the sign
  // and exponent the next 2, and the rest is padding with no defined content, so only ten bytes
  // are read.
  std::uint64_t m = 0;
  std::uint16_t se = 0;
  std::memcpy(&m, &x, 8);
  std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, 2);
  return Soft::FromBits(se, m);
}

// The inverse of Bits. It makes values that no literal can spell, such as a NaN with a chosen
// payload, and lets printf show a soft number.
long double X87(Soft x) {
  long double r = 0;
  const std::uint64_t m = x.Significand();
  const std::uint16_t se = x.SignExponent();
  std::memcpy(&r, &m, 8);
  std::memcpy(reinterpret_cast<char*>(&r) + 8, &se, 2);
  return r;
}

// The two hexadecimal fields hold all 80 bits, so comparing two such texts compares the numbers
// bit for bit, and 0 and -0 differ. 1.0 begins 3fff:8000000000000000.
std::string Text(Soft x) {
  char text[64];
  std::snprintf(text, sizeof text, "%04x:%016llx (%La)", x.SignExponent(),
                static_cast<unsigned long long>(x.Significand()), X87(x));
  return text;
}

// All 80 bits alike, a NaN's sign and payload too.
bool Same(Soft a, Soft b) {
  // The floating comparison would not do here: it calls 0 and -0 equal, and a NaN unequal to
  // itself.
  return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// A random finite x87 value: a random significand (or one of a few set bits, which puts
// exact results on midpoints and makes long cancellations), an exponent from the given
// range, and now and then a subnormal.
long double RandomExtended(std::mt19937_64& random, int low, int high, bool sparse) {
  std::uint64_t m = random();
  // A sparse significand has at most six set bits: perhaps the lowest, one to four at random
  // places (which may coincide), and the leading one set below.
  if (sparse) {
    m = random() % 2;
    for (int bits = 1 + static_cast<int>(random() % 4); bits > 0; --bits)
      m |= 1ull << (random() % 64);
  }
  // The format stores its leading bit explicitly, and with it set the scaling below puts the
  // magnitude in [2^e, 2^(e+1)). Exponents under -16382 give subnormals, where ldexp rounds the
  // low bits away.
  m |= 1ull << 63;
  // Both ends are included: for -3 to 3 the remainder by 7 is 0 to 6, so e is -3 to 3. The range
  // must not be empty, as high - low + 1 is the divisor.
  const int e = low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
  long double x = std::ldexp(static_cast<long double>(m), e - 63);
  // About one draw in 64 is moved to an exponent from -16445, the least subnormal, to -16382, the
  // least normal, whatever range was asked for. Tests on ordinary ranges therefore meet subnormals
  // too.
  if (random() % 64 == 0) x = std::ldexp(x, -16445 - e + static_cast<int>(random() % 64));
  return (random() & 1) != 0 ? -x : x;
}

// Exact results just beside a midpoint of the extended format.
struct RoundingCase {
  const char* name;
  // One of + - * /; the test takes anything that is not one of the first three as a division.
  char op;
  long double a, b, want;
};

// Just above 1 the format steps by 2^-63, just below it by 2^-64. The literals have 16 hexadecimal
// digits after the point, so a final 2 stands for 2 * 16^-16 = 2^-63. In the first three cases a
// tiny remainder lies far below the last place: if it were dropped, the result would look like a
// tie and go to even, giving 1 for the first sum instead of 1 + 2^-63.
const RoundingCase kRoundingCases[] = {
    // 1 + 2^-64 + 2^-127: above the midpoint 1 + 2^-64, so up to 1 + 2^-63.
    {"sum_above_midpoint", '+', 1.0L, 0x1.0000000000000002p-64L, 0x1.0000000000000002p+0L},
    // 1 - 2^-65 - 2^-128: below the midpoint 1 - 2^-65, so down to 1 - 2^-64.
    {"difference_below_midpoint", '-', 1.0L, 0x1.0000000000000002p-65L, 0x1.fffffffffffffffep-1L},
    // (1.5 + 2^-63)(1 + 2^-63) = 1.5 + 2^-62 + 2^-64 + 2^-126: up to 1.5 + 2^-62 + 2^-63.
    {"product_above_midpoint", '*', 0x1.8000000000000002p+0L, 0x1.0000000000000002p+0L,
     0x1.8000000000000006p+0L},
    // An exact midpoint goes to even: 1 + 2^-64 is 1, 1 + 3 2^-64 is 1 + 2^-62.
    {"sum_on_midpoint", '+', 1.0L, 0x1p-64L, 1.0L},
    {"sum_on_midpoint_odd", '+', 0x1.0000000000000002p+0L, 0x1p-64L, 0x1.0000000000000004p+0L},
    // 1 - 2^-200 is just below 1: up to 1 again, not down to the neighbour.
    {"far_below_one", '-', 1.0L, 0x1p-200L, 1.0L},
    // 1 / 3 and 2 / 3 round down and up.
    {"third", '/', 1.0L, 3.0L, 0xa.aaaaaaaaaaaaaabp-5L},
    {"two_thirds", '/', 2.0L, 3.0L, 0xa.aaaaaaaaaaaaaabp-4L},
};

class RoundingCaseTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingCaseTest, GivesTheX87Result) {
  const RoundingCase& c = GetParam();
  // These go through the converting constructor from long double, not through Bits, so the cases
  // depend on that conversion as well.
  const Soft a = c.a;
  const Soft b = c.b;
  const Soft soft = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
  const long double x87 = c.op == '+'   ? c.a + c.b
                          : c.op == '-' ? c.a - c.b
                          : c.op == '*' ? c.a * c.b
                                        : c.a / c.b;
  // The hardware is held to the written value first. A wrong literal, or a unit not rounding to 64
  // bits, then fails here and is not mistaken for an error of the soft arithmetic.
  EXPECT_EQ(Text(Bits(x87)), Text(Bits(c.want)));
  EXPECT_EQ(Text(soft), Text(Bits(c.want)));
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within the suite, which binds the name field of each new case.
INSTANTIATE_TEST_SUITE_P(Midpoints, RoundingCaseTest, ::testing::ValuesIn(kRoundingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Operand pairs drawn from one exponent range each.
struct OperandRange {
  const char* name;
  int aLow, aHigh, bLow, bHigh;
};

// Exponents run from -16445, the least subnormal, to 16383, the greatest finite. In the last two
// ranges b spans 2^-100 to 2^100, so products and quotients fall on both sides of the border:
// 16300 + 100 is past 16383, 16300 - 100 is not.
const OperandRange kOperandRanges[] = {
    {"ordinary", -40, 40, -40, 40},
    {"close_exponents", -3, 3, -3, 3},  // long cancellations, carries, midpoints
    {"whole_range", -16445, 16383, -16445, 16383},
    {"into_the_subnormals", -16445, -16300, -100, 100},
    {"into_overflow", 16300, 16383, -100, 100},
};

class ArithmeticTest : public ::testing::TestWithParam<OperandRange> {};

TEST_P(ArithmeticTest, EqualsTheX87UnitBitForBit) {
  const OperandRange& range = GetParam();
  // The standard fixes this engine's output, and RandomExtended takes plain remainders of it with
  // no library distribution, so a failing pair comes back on the next run.
  std::mt19937_64 random(20270102);
  SCOPED_TRACE("random seed 20270102");  // every failure names it
  int mismatches = 0;
  for (int i = 0; i < 300000; ++i) {
    const bool sparse = i % 2 == 0;
    const long double a = RandomExtended(random, range.aLow, range.aHigh, sparse);
    long double b = RandomExtended(random, range.bLow, range.bHigh, sparse);
    // Nearly opposite operands make a + b cancel about as many leading bits as the random shift k
    // says, since the sum is close to -a * 2^-k. From k = 64 on, 1 + 2^-k rounds to 1, so b is
    // exactly -a and the sum is a zero whose sign is compared too. Only odd i come here, so a has
    // a dense significand.
    if (i % 8 == 1) b = -a * (1 + std::ldexp(1.0L, -static_cast<int>(random() % 70)));
    const Soft sa = Bits(a);
    const Soft sb = Bits(b);
    // The root is taken of the magnitude because about half the draws are negative and would all
    // give the same NaN; the special values below cover roots of negative numbers.
    const struct {
      char op;
      long double x87;
      Soft soft;
    } results[] = {
        {'+', a + b, sa + sb},
        {'-', a - b, sa - sb},
        {'*', a * b, sa * sb},
        {'/', a / b, sa / sb},
        {'r', sqrtl(std::fabs(a)), sa.Magnitude().SquareRoot()},
    };
    for (const auto& r : results) {
      // The counter moves only on a difference, as && stops before it otherwise. The first five
      // are printed, yet all are counted, so one broken operation does not flood the log and still
      // fails the final check.
      if (!Same(Bits(r.x87), r.soft) && ++mismatches <= 5) {
        ADD_FAILURE() << Text(sa) << " " << r.op << " " << Text(sb) << ": x87 " << Text(Bits(r.x87))
                      << ", soft " << Text(r.soft);
      }
    }
    if ((sa < sb) != (a < b) || (sa == sb) != (a == b) || (sa <= sb) != (a <= b)) {
      if (++mismatches <= 5) ADD_FAILURE() << "comparing " << Text(sa) << " with " << Text(sb);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ArithmeticTest, ::testing::ValuesIn(kOperandRanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Zeros, infinities, NaNs (the default one, quiet ones with payloads, a signalling one) and
// the ends of the range, every pair through every operation: the x87 unit's NaN rules (the
// negative default NaN of an invalid operation, the larger payload of two) and signs of 0.
TEST(SpecialValuesTest, EveryPairAsTheX87Unit) {
  // A NaN has the exponent field 0x7FFF, bit 63 set and a fraction that is not zero; bit 62 tells
  // quiet from signalling. 0xC000000000000123 has both bits set and is quiet, 0x8000000000000042
  // lacks bit 62. The payloads 0x123 and 0x124 differ, so the result shows which operand's NaN was
  // passed on.
  const long double kSpecials[] = {
      0.0L,
      -0.0L,
      1.0L,
      -1.5L,
      HUGE_VALL,
      -HUGE_VALL,
      X87(Soft::DefaultNan()),
      X87(-Soft::DefaultNan()),
      X87(Soft::FromBits(0x7FFF, 0xC000000000000123)),
      X87(Soft::FromBits(0xFFFF, 0xC000000000000124)),
      X87(Soft::FromBits(0x7FFF, 0x8000000000000042)),  // signalling
      0x1.fffffffffffffffep+16383L,                     // the greatest
      -0x1p-16382L,                                     // the least normal
      0x1p-16445L,                                      // the least subnormal
      0x1.fffffffffffffffcp-16383L,                     // the greatest subnormal
  };
  // Both loops run over the whole list, so each pair comes in both orders and each value also
  // meets itself: 15 * 15 = 225 pairs. The order matters for the signs of zeros and for the choice
  // between two NaNs.
  for (const long double a : kSpecials) {
    for (const long double b : kSpecials) {
      const Soft sa = Bits(a);
      const Soft sb = Bits(b);
      // Root and negation use a alone, here with its sign. Negation must flip just the sign bit,
      // on a NaN as well. The remainder is compared with the C library's fmodl.
      const struct {
        char op;
        long double x87;
        Soft soft;
      } results[] = {
          {'+', a + b, sa + sb},
          {'-', a - b, sa - sb},
          {'*', a * b, sa * sb},
          {'/', a / b, sa / sb},
          {'r', sqrtl(a), sa.SquareRoot()},
          {'n', -a, -sa},
          {'%', fmodl(a, b), soft::Fmod(sa, sb)},
      };
      for (const auto& r : results) {
        EXPECT_TRUE(Same(Bits(r.x87), r.soft))
            << Text(sa) << " " << r.op << " " << Text(sb) << ": x87 " << Text(Bits(r.x87))
            << ", soft " << Text(r.soft);
      }
      // The operators are checked one by one because a NaN breaks the usual opposites: with one,
      // both a < b and a >= b are false, and only != is true. The two zeros must compare equal.
      EXPECT_EQ(sa < sb, a < b) << Text(sa) << " < " << Text(sb);
      EXPECT_EQ(sa > sb, a > b) << Text(sa) << " > " << Text(sb);
      EXPECT_EQ(sa == sb, a == b) << Text(sa) << " == " << Text(sb);
      EXPECT_EQ(sa != sb, a != b) << Text(sa) << " != " << Text(sb);
      EXPECT_EQ(sa >= sb, a >= b) << Text(sa) << " >= " << Text(sb);
    }
  }
}

TEST(SpecialValuesTest, RangeEndsRoundAsTheX87UnitDoes) {
  // The expected values are the desktop's own results; the names only label a failure. Counted in
  // least subnormals, 3 / 2 lies midway between 1 and 2 and goes to the even 2, and 5 / 2 midway
  // between 2 and 3 goes to 2 as well. The last difference is 2^-63 * 2^-16382, exactly one least
  // subnormal.
  const long double max = 0x1.fffffffffffffffep+16383L;
  const long double tiny = 0x1p-16445L;  // the least subnormal
  const struct {
    const char* name;
    long double x87;
    Soft soft;
  } cases[] = {
      {"overflow to infinity", max * 2.0L, Soft(max) * Soft(2)},
      {"max plus half an ulp stays", max + 0x1p+16319L, Soft(max) + Soft(0x1p+16319L)},
      {"max plus more than half an ulp overflows", max + 0x1.8p+16319L,
       Soft(max) + Soft(0x1.8p+16319L)},
      {"subnormal product", 0x1.8p-16400L * 0x1.4p-30L, Soft(0x1.8p-16400L) * Soft(0x1.4p-30L)},
      {"half the least subnormal to zero", tiny * 0.5L, Soft(tiny) * Soft(0.5L)},
      {"three halves of it up to two", tiny * 1.5L, Soft(tiny) * Soft(1.5L)},
      {"subnormal quotient", 0x1.23456789abcdefp-16380L / 0x1.9p+20L,
       Soft(0x1.23456789abcdefp-16380L) / Soft(0x1.9p+20L)},
      {"a quotient on a subnormal tie goes to even", 0x3p-16445L / 2.0L,
       Soft(0x3p-16445L) / Soft(2)},
      {"and the next one too", 0x5p-16445L / 2.0L, Soft(0x5p-16445L) / Soft(2)},
      {"greatest subnormal up to the least normal", 0x1.fffffffffffffffcp-16383L * 1.0000001L,
       Soft(0x1.fffffffffffffffcp-16383L) * Soft(1.0000001L)},
      {"subnormal difference", 0x1.0000000000000002p-16382L - 0x1p-16382L,
       Soft(0x1.0000000000000002p-16382L) - Soft(0x1p-16382L)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Same(Bits(c.x87), c.soft))
        << c.name << ": x87 " << Text(Bits(c.x87)) << ", soft " << Text(c.soft);
  }
}

// Values of every kind for the conversions and the rounding functions: random ones of
// ordinary and of any size, halves and wholes, and the specials.
std::vector<long double> ConversionValues() {
  std::mt19937_64 random(31);
  // Many of these sit beside a limit. 0.49999999999999999997 is the neighbour below one half:
  // adding a half and truncating would give 1 where rounding must give 0. 0x1.fffffffffffffffep62
  // is 2^63 - 1/2, which truncates to the greatest long long. 4e9 fits an unsigned but not an int.
  // 0x1.ffffffp-127 is a quarter of a float's subnormal step below 2^-126 and rounds up to it.
  std::vector<long double> values = {0.0L,
                                     -0.0L,
                                     0.5L,
                                     -0.5L,
                                     1.5L,
                                     2.5L,
                                     -2.5L,
                                     0.49999999999999999997L,
                                     HUGE_VALL,
                                     -HUGE_VALL,
                                     X87(Soft::DefaultNan()),
                                     X87(Soft::FromBits(0x7FFF, 0xC000000000000FFF)),
                                     0x1p63L,
                                     -0x1p63L,
                                     0x1p64L,
                                     0x1.fffffffffffffffep62L,
                                     0x1p31L,
                                     -0x1p31L,
                                     4e9L,
                                     -4e9L,
                                     0x1.fffffffffffff7ffp1023L,  // just below double overflow
                                     0x1.fffffffffffff8p1023L,    // rounds up to it
                                     0x1p-1074L,
                                     0x1p-1075L,  // a tie to 0
                                     0x1.0000000000000002p-1075L,
                                     0x1.ffffffp-127L,
                                     0x1p-16445L};
  for (int i = 0; i < 200000; ++i) {
    // Three spreads in turn: the whole range, sizes around the 64-bit integers, and sizes around
    // the ends of double, whose exponents reach 1023 and -1074. As 2 and 3 have no common factor,
    // each spread gets both sparse and dense significands.
    const int spread = i % 3 == 0 ? 16383 : (i % 3 == 1 ? 70 : 1100);
    values.push_back(RandomExtended(random, -spread, spread, i % 2 == 0));
    // Whole numbers and halves.
    values.push_back(std::ldexp(static_cast<long double>(static_cast<std::int64_t>(random() >> 1)),
                                -static_cast<int>(random() % 66)));
  }
  return values;
}

TEST(ConversionTest, ToAndFromTheOtherTypesAsTheDesktopsCompiler) {
  int mismatches = 0;
  const auto expect = [&mismatches](bool same, long double x, const char* what) {
    if (!same && ++mismatches <= 10) ADD_FAILURE() << what << " of " << Text(Bits(x));
  };
  for (const long double x : ConversionValues()) {
    const Soft s = Bits(x);
    const double d = static_cast<double>(x);
    const float f = static_cast<float>(x);
    const double sd = static_cast<double>(s);
    const float sf = static_cast<float>(s);
    // Comparing bytes also checks the sign of a zero and the payload of a NaN, which == would not.
    expect(std::memcmp(&d, &sd, 8) == 0, x, "double");
    expect(std::memcmp(&f, &sf, 4) == 0, x, "float");
    expect(Same(Soft(d), Bits(static_cast<long double>(d))), x, "from double");
    expect(Same(Soft(f), Bits(static_cast<long double>(f))), x, "from float");
    const Quad q = static_cast<Quad>(x);
    // The low word comes first because this matches the little-endian layout of __float128; the
    // bit cast needs both types to be 16 bytes long.
    const Quad sq = __builtin_bit_cast(
        Quad, soft::QuadrupleWords{s.QuadrupleBits().low, s.QuadrupleBits().high});
    // For a NaN it is enough that both sides are NaNs; the bits may differ. x != x is true for a
    // NaN alone.
    expect(std::memcmp(&q, &sq, 16) == 0 || (x != x && sq != sq), x, "quadruple");
    expect(Same(Bits(static_cast<long double>(x)), Soft(x)), x, "long double");
    if (x == x && std::fabs(x) < 0x1p70L) {
      // Integers only in range: out of it the compiler's conversion is undefined.
      expect(static_cast<int>(x) == static_cast<int>(s) || std::fabs(x) >= 0x1p31L, x, "int");
      expect(static_cast<long long>(x) == static_cast<long long>(s) || std::fabs(x) >= 0x1p63L, x,
             "long long");
      // For the unsigned types the lower bound is -1, left out itself: -0.5 truncates to 0 and is
      // in range.
      expect(static_cast<unsigned>(x) == static_cast<unsigned>(s) || x <= -1 || x >= 0x1p32L, x,
             "unsigned");
      expect(static_cast<unsigned long long>(x) == static_cast<unsigned long long>(s) || x <= -1 ||
                 x >= 0x1p64L,
             x, "unsigned long long");
      const long long whole = static_cast<long long>(x);
      expect(Same(Soft(whole), Bits(static_cast<long double>(whole))), x, "from long long");
      // A negative whole number wraps to 2^64 plus itself, so -1 becomes 2^64 - 1. This brings in
      // values with the top bit set, which still fit the 64-bit significand exactly.
      const auto unsignedWhole = static_cast<unsigned long long>(whole);
      expect(Same(Soft(unsignedWhole), Bits(static_cast<long double>(unsignedWhole))), x,
             "from unsigned long long");
      expect(Same(Soft(static_cast<int>(whole)),
                  Bits(static_cast<long double>(static_cast<int>(whole)))),
             x, "from int");
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Quadruple numbers of every kind to the extended format: correctly rounded as the
// desktop's run time rounds them, into the subnormals and to infinity.
TEST(ConversionTest, QuadrupleNumbersRoundToNearest) {
  std::mt19937_64 random(37);
  int mismatches = 0;
  for (int i = 0; i < 300000; ++i) {
    soft::QuadrupleWords words{random(), random()};
    // A quadruple has 112 fraction bits and the extended format 63, so the low 49 are rounded
    // away. The mask clears bits 0 to 47 and leaves bit 48 as drawn: when it is set, a normal
    // number lies exactly on a midpoint, which random bits would hardly ever hit.
    if (i % 4 == 0) words.low &= ~((std::uint64_t{1} << 49) - 1) | (std::uint64_t{1} << 48);
    // A third of the draws take any stored exponent, 0x7FFF for infinities and NaNs included; the
    // rest lie between 2^-100 and 2^100. Both formats have 15 exponent bits with the bias 16383,
    // so the field carries over unless rounding carries into it.
    const int exponent = i % 3 == 0 ? static_cast<int>(random() % 0x8000)
                                    : 16383 + static_cast<int>(random() % 200) - 100;
    const int near = i % 5 == 0 ? static_cast<int>(random() % 120) : -1;  // the subnormal end
    // The mask keeps the sign and the upper 48 fraction bits and clears the 15 exponent bits,
    // which are then filled in. A value of near that is not negative replaces the exponent drawn
    // above.
    words.high =
        (words.high & 0x8000FFFFFFFFFFFFull) | (std::uint64_t(near >= 0 ? near : exponent) << 48);
    const Quad q = __builtin_bit_cast(Quad, words);
    const Soft soft = Soft::FromQuadrupleBits(words.high, words.low);
    const Soft want = Bits(static_cast<long double>(q));
    if (!Same(soft, want) && !(q != q && soft.IsNan()) && ++mismatches <= 5) {
      ADD_FAILURE() << std::hex << words.high << " " << words.low << ": " << Text(want) << ", soft "
                    << Text(soft);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(RoundingFunctionTest, AsTheCLibrary) {
  std::mt19937_64 random(41);
  int mismatches = 0;
  for (const long double x : ConversionValues()) {
    const Soft s = Bits(x);
    int e = 0;
    int softE = 0;
    const long double fraction = frexpl(x, &e);
    const Soft softFraction = soft::Frexp(s, &softE);
    // n runs from -20000 to 19999, enough to push ordinary values to infinity or to zero. The
    // remainder by 80 keeps the sign of n, so the small shifts are -79 to 79.
    const int n = static_cast<int>(random() % 40000) - 20000;
    const long double y = RandomExtended(random, -70, 70, false);
    // 2.5 tells the rounding rules apart: trunc and floor give 2, ceil and round 3, nearbyint the
    // even 2. nearbyintl follows the current rounding mode, so this relies on the default, to
    // nearest even. Signs of zero count as well: ceil of -0.5 is -0. y serves as divisor, as
    // dividend and as the direction to step in.
    const struct {
      const char* name;
      long double want;
      Soft soft;
    } results[] = {
        {"trunc", truncl(x), soft::ToWhole(s, soft::Whole::TowardZero)},
        {"floor", floorl(x), soft::ToWhole(s, soft::Whole::Down)},
        {"ceil", ceill(x), soft::ToWhole(s, soft::Whole::Up)},
        {"round", roundl(x), soft::ToWhole(s, soft::Whole::HalfAway)},
        {"nearbyint", nearbyintl(x), soft::ToWhole(s, soft::Whole::HalfEven)},
        {"frexp", fraction, softFraction},
        {"ldexp", ldexpl(x, n), soft::Ldexp(s, n)},
        {"ldexp_small", ldexpl(x, n % 80), soft::Ldexp(s, n % 80)},
        {"fmod", fmodl(x, y), soft::Fmod(s, Bits(y))},
        {"fmod_by", fmodl(y, x), soft::Fmod(Bits(y), s)},
        {"nextafter_up", nextafterl(x, y), soft::NextAfter(s, Bits(y))},
        {"nextafter_infinity", nextafterl(x, HUGE_VALL), soft::NextAfter(s, Soft(HUGE_VALL))},
        {"nextafter_zero", nextafterl(x, 0.0L), soft::NextAfter(s, Soft(0))},
    };
    for (const auto& r : results) {
      if (!Same(Bits(r.want), r.soft) && ++mismatches <= 10) {
        ADD_FAILURE() << r.name << " of " << Text(s) << " (n " << n << ", y " << Text(Bits(y))
                      << "): libc " << Text(Bits(r.want)) << ", soft " << Text(r.soft);
      }
    }
    // For infinities and NaNs the C standard leaves frexp's exponent unspecified, so it is
    // compared for finite values only.
    if (e != softE && x == x && std::isfinite(x) && ++mismatches <= 10) {
      ADD_FAILURE() << "frexp's exponent of " << Text(s);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace tarvone::numeric
