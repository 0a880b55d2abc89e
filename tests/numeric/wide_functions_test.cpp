// What the WebAssembly build computes in the quadruple format against the C library of
// this desktop build, which is its reference: decimal reading and printf's digits the
// same, and the elementary functions within the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "numeric/soft_extended.h"
#include "numeric/wide_decimal.h"
#include "numeric/wide_math.h"

// glibc's exact printing of a quadruple number; its header declares it for GCC only.
// NOLINTNEXTLINE(readability-identifier-naming): glibc's name
extern "C" int strfromf128(char* text, std::size_t size, const char* format, __float128 x);

namespace tarvone::numeric {
namespace {

using Quad = __float128;

// The x87 value's 80 bits equal the soft value's (NaNs equal as NaNs).
bool SameValue(long double x87, Quad soft) {
  // The round trip brings the quadruple down to the 80-bit format first, so any precision beyond
  // 64 bits is rounded away before the comparison.
  const long double back = static_cast<long double>(soft);
  // Only a NaN differs from itself. NaNs are settled here because their payload bits may differ,
  // which the byte comparison below would count as a mismatch.
  if (x87 != x87) return back != back;
  // An x87 long double takes 16 bytes in memory but only the first 10 hold the value; the padding
  // is indeterminate, so comparing sizeof bytes could fail on equal values. Comparing bytes also
  // tells -0 from +0, which == does not.
  return std::memcmp(&x87, &back, 10) == 0;
}

// %La prints each bit of the significand, so two finite values with the same text are the same
// value. The recorded-results test relies on this when it compares texts instead of numbers.
std::string Hex(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

// Signed distance in units of the last place of the 64-bit significand.
long long UlpsApart(long double want, long double have) {
  // frexp gives want = f * 2^e with f in [0.5, 1), so the last of 64 significand bits is worth
  // 2^(e - 64). For want = 1, e is 1 and one unit is 2^-63. A want of zero leaves e at 0, so the
  // difference is then counted in units of 2^-64.
  int e = 0;
  std::frexp(want, &e);
  return std::llround(std::ldexp(have - want, 64 - e));
}

// A finite long double with a random significand (or one of a few set bits, which puts
// exact results on midpoints) and exponent in [-spread, spread].
long double RandomExtended(std::mt19937_64& random, int spread, bool sparse) {
  std::uint64_t m = random();
  // The sparse form starts from 0 or 1 and sets one to four further bits, which may coincide. Few
  // set bits make short binary fractions, whose decimal expansions can end exactly on a half.
  if (sparse) {
    m = random() % 2;
    for (int bits = 1 + static_cast<int>(random() % 4); bits > 0; --bits)
      m |= 1ull << (random() % 64);
  }
  // With the top bit set, m lies in [2^63, 2^64), so the value below falls in [2^e, 2^(e+1)) and e
  // is its true exponent.
  m |= 1ull << 63;
  const int e = static_cast<int>(random() % (2 * spread + 1)) - spread;
  // m fits the 64-bit significand, so neither the conversion nor the scaling rounds.
  const long double x = std::ldexp(static_cast<long double>(m), e - 63);
  return (random() & 1) != 0 ? -x : x;
}

TEST(QuadrupleFunctionsTest, DecimalTextReadsAsStrtold) {
  std::mt19937_64 random(5);
  SCOPED_TRACE("random seed 5");  // every failure names it
  std::vector<std::string> texts = {
      "1.296",  "0.299793", "0.01599995", "10.02",   "0.037",   "1.14", "2.26", "4.02",    ".5",
      "999999", "1E4932",   "1.2E4932",   "3E-4951", "1E-4952", "0",    "-0.0", "+12.5e-3"};
  // Midpoints of the extended format written out exactly, and a digit above and below.
  for (int i = 0; i < 3000; ++i) {
    // Even rounds take sparse significands and odd ones full random bits. The sign is dropped
    // here; negative texts come from the second loop.
    const long double x = std::fabs(RandomExtended(random, 60, i % 2 == 0));
    // The last place of x is 2^(ilogb(x) - 63), so half of it is 2^(ilogb(x) - 64); for x = 1 the
    // midpoint is 1 + 2^-64. The sum needs 65 significand bits, which a quadruple's 113 hold
    // exactly but a long double could not.
    const Quad midpoint = Quad{x} + Quad{std::ldexp(1.0L, std::ilogb(x) - 64)};
    char exact[160];
    // 110 decimals are enough to be exact: the lowest bit is at least 2^-124, so the expansion
    // ends within 124 decimal places, and the smallest value, about 8.7e-19, has its first digit
    // in the 19th. That is at most 106 significant digits.
    strfromf128(exact, sizeof exact, "%.110e", midpoint);
    std::string text = exact;
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    while (digits.back() == '0') digits.pop_back();
    const std::string exponent = text.substr(e);
    texts.push_back(digits + exponent);
    // One more digit lifts the text just above the midpoint, so it must round up, while the exact
    // text above it is a tie that goes to the even neighbour. A reader that ignores far digits
    // would confuse the two.
    texts.push_back(digits + "1" + exponent);
    std::string below = digits;
    // Subtracts one from the last digit as on paper: the point is skipped, and a 0 becomes 9 and
    // borrows from the digit to its left.
    for (std::size_t k = below.size(); k-- > 0;) {
      if (below[k] == '.') continue;
      if (below[k] != '0') {
        --below[k];
        break;
      }
      below[k] = '9';
    }
    // The nines bring the lowered number back up close under the midpoint: 1.25 becomes 1.24 and
    // then 1.249999, which must round down.
    texts.push_back(below + "9999" + exponent);
  }
  for (int i = 0; i < 20000; ++i) {
    std::string text = (random() & 1) != 0 ? "-" : "";
    // One to 24 digits, so some texts carry more than a 64-bit significand can hold, with a point
    // after the first digit in about half of them and exponents from -100 to 99.
    const int digits = 1 + static_cast<int>(random() % 24);
    for (int k = 0; k < digits; ++k) {
      text += static_cast<char>('0' + random() % 10);
      if (k == 0 && random() % 2 == 0) text += '.';
    }
    texts.push_back(text + "E" + std::to_string(static_cast<int>(random() % 200) - 100));
  }
  int mismatches = 0;
  for (const std::string& text : texts) {
    const long double want = std::strtold(text.c_str(), nullptr);
    const Quad have = DecimalToExtended<Quad>(text);
    // The count goes up only on a mismatch, since && stops at a match. The first five are
    // described, and the rest only counted, so a broad failure doesn't flood the log.
    if (!SameValue(want, have) && ++mismatches <= 5) {
      ADD_FAILURE() << text << ": strtold " << Hex(want) << ", read "
                    << Hex(static_cast<long double>(have));
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(QuadrupleFunctionsTest, SignificantDigitsArePrintfs) {
  std::mt19937_64 random(7);
  SCOPED_TRACE("random seed 7");  // every failure names it
  // Ties and extremes: 2.5 to one digit is a tie that goes to the even 2, and 9.5 goes to 10,
  // which must come out as 1e+01 with the carry in the exponent. The last two are the largest
  // finite value and the smallest subnormal.
  std::vector<long double> values = {0.125L,     2.5L,  0.0625L,      9.9995L,
                                     9.5L,       1e-5L, 123456789.0L, 0x1.fffffffffffffffep+16383L,
                                     0x1p-16445L};
  for (int i = 0; i < 20000; ++i) values.push_back(RandomExtended(random, 200, i % 3 == 0));
  int mismatches = 0;
  for (const long double x : values) {
    for (int count = 1; count <= 18; ++count) {
      char want[80];
      // %Le counts digits after the point, hence count - 1 for count digits in all. The sign is
      // taken off printf's side because the digits compared with it carry none.
      std::snprintf(want, sizeof want, "%.*Le", count - 1, std::fabs(x));
      const SignificantDigits have = RoundToSignificant(Quad{x}, count);
      std::string digits = WholeDigits(have.digits);
      // The point and exponent are put back in printf's form: no point for a single digit, and
      // %+03d gives a sign and at least two digits, so 5 becomes +05 and 4932 becomes +4932.
      if (count > 1) digits.insert(1, ".");
      char exponent[16];
      std::snprintf(exponent, sizeof exponent, "e%+03d", have.exponent);
      if (digits + exponent != want && ++mismatches <= 5) {
        ADD_FAILURE() << Hex(x) << " to " << count << " digits: printf " << want << ", "
                      << digits + exponent;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The fixed and general forms as the feed's texts use them (%.3Lf, %.6Lg): exact halves
// such as 0.0625 and 2^-9 = 0.001953125 round to even, values under half a unit to 0.
TEST(QuadrupleFunctionsTest, FixedAndGeneralFormsArePrintfs) {
  std::mt19937_64 random(5);
  SCOPED_TRACE("random seed 5");  // every failure names it
  // A negative value that rounds to zero keeps its sign in printf, so -0.0004 to three decimals
  // has to read -0.000. 9.9995 and 999.9995 lie next to a carry through all their nines.
  std::vector<long double> values = {0.0L,     -0.0L, 0.0625L, 0.001953125L, 0.0005L, 0.00049L,
                                     -0.0004L, 2.5L,  9.9995L, 999.9995L,    1e-7L,   123456.5L,
                                     0.125L,   1e15L, -3.75L,  0x1p-40L};
  for (int i = 0; i < 20000; ++i) values.push_back(RandomExtended(random, 40, i % 3 == 0));
  int mismatches = 0;
  // Counts the forms really compared, so that a FixedText refusing nearly everything can't pass
  // unnoticed: 20016 values with 7 precisions make 140112 tries, of which over 100000 must give
  // text.
  int fixedTried = 0;
  for (const long double x : values) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
      char want[80];
      std::snprintf(want, sizeof want, "%.*Lf", decimals, x);
      const auto have = FixedText(Quad{x}, decimals);
      if (!have) continue;  // more than 18 digits: not this form's
      ++fixedTried;
      if (*have != want && ++mismatches <= 5) {
        ADD_FAILURE() << Hex(x) << " %." << decimals << "Lf: printf " << want << ", " << *have;
      }
    }
    // %Lg drops trailing zeros and chooses between plain and exponent notation from the exponent
    // after rounding, so this covers layout as well as digits.
    for (int significant = 1; significant <= 8; ++significant) {
      char want[80];
      std::snprintf(want, sizeof want, "%.*Lg", significant, x);
      const std::string have = GeneralText(Quad{x}, significant);
      if (have != want && ++mismatches <= 5) {
        ADD_FAILURE() << Hex(x) << " %." << significant << "Lg: printf " << want << ", " << have;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(fixedTried, 100000) << "most values within the fixed form's 18 digits";
}

// The elementary functions, against this machine's C library.
enum class Function { Log, Log10, Exp, Sin, Cos, Tan, Atan, Atan2, Acos, Pow, Sqrt };

// y matters only to Atan2 and Pow. For Atan2, x is the first argument, the ordinate, so the pair
// reads as atan2(x, y); Model passes them in the same order.
long double Glibc(Function f, long double x, long double y) {
  switch (f) {
    case Function::Log:
      return logl(x);
    case Function::Log10:
      return log10l(x);
    case Function::Exp:
      return expl(x);
    case Function::Sin:
      return sinl(x);
    case Function::Cos:
      return cosl(x);
    case Function::Tan:
      return tanl(x);
    case Function::Atan:
      return atanl(x);
    case Function::Atan2:
      return atan2l(x, y);
    case Function::Acos:
      return acosl(x);
    case Function::Pow:
      return powl(x, y);
    case Function::Sqrt:
      return sqrtl(x);
  }
  return 0;
}

long double Model(Function f, long double x, long double y) {
  // Widening to a quadruple is exact, so both sides start from the same argument.
  const Quad qx = x;
  const Quad qy = y;
  Quad r = 0;
  switch (f) {
    case Function::Log:
      // One function serves both logarithms: the constant passed in, ln 2 here and log10 2 below,
      // sets the base.
      r = ExtendedLog(qx, kLn2Extended<Quad>);
      break;
    case Function::Log10:
      r = ExtendedLog(qx, kLog10Of2Extended<Quad>);
      break;
    case Function::Exp:
      r = ExtendedExp(qx);
      break;
    case Function::Sin:
      r = ExtendedSin(qx);
      break;
    case Function::Cos:
      r = ExtendedCos(qx);
      break;
    case Function::Tan:
      r = ExtendedTan(qx);
      break;
    case Function::Atan:
      r = ExtendedAtan(qx);
      break;
    case Function::Atan2:
      r = ExtendedAtan2(qx, qy);
      break;
    case Function::Acos:
      r = ExtendedAcos(qx);
      break;
    case Function::Pow:
      r = ExtendedPow(qx, qy);
      break;
    case Function::Sqrt:
      // The square root skips the quadruple path: it runs on SoftExtended and returns from here.
      return static_cast<long double>(SoftExtended(x).SquareRoot());
  }
  // Narrowing rounds to the 64-bit significand, so results are compared as long doubles, the form
  // in which Glibc returns its own.
  return static_cast<long double>(r);
}

// One recorded result, with y left at zero for functions of one argument. The Pow entry 0xcp-4,
// 0x8p-1 is 0.75^4 = 0.31640625, which is 0xa.2p-5 exactly.
struct MathCase {
  Function function;
  long double x, y, glibc;
};

// Arguments of the kinds the calculators pass (ln of mm and GHz figures, the rim taper's
// cosine, the mesh's exponentials) with the glibc x86-64 results, recorded from this
// build: the desktop's own figures are the reference the web build must meet.
const MathCase kMathCases[] = {
    {.function = Function::Log, .x = 0xa.2p+7L, .y = 0x0p+0L, .glibc = 0xe.5585fd151001192p-1L},
    {.function = Function::Log, .x = 0xap+0L, .y = 0x0p+0L, .glibc = 0x9.35d8dddaaa8ac17p-2L},
    {.function = Function::Log,
     .x = 0x9.d00ee500ee500eep-2L,
     .y = 0x0p+0L,
     .glibc = 0xe.5bb14cc8bdbf8c3p-4L},
    {.function = Function::Log,
     .x = 0xf.cd9e83e425aee63p-4L,
     .y = 0x0p+0L,
     .glibc = -0xc.ac5d7def56ab0d8p-10L},
    {.function = Function::Log,
     .x = 0xe.666666666666666p-4L,
     .y = 0x0p+0L,
     .glibc = -0xd.7c74108520aeb77p-7L},
    {.function = Function::Log,
     .x = 0x8.3126e978d4fdf3bp-13L,
     .y = 0x0p+0L,
     .glibc = -0xd.d0c54cc7ffd0223p-1L},
    {.function = Function::Log10, .x = 0xa.2p+7L, .y = 0x0p+0L, .glibc = 0xc.734eb9bbd3feffp-2L},
    {.function = Function::Log10, .x = 0x8p-2L, .y = 0x0p+0L, .glibc = 0x9.a209a84fbcff799p-5L},
    {.function = Function::Log10, .x = 0x8p-7L, .y = 0x0p+0L, .glibc = -0x9.a209a84fbcff799p-3L},
    {.function = Function::Exp,
     .x = -0x9.35d8dddac4bab83p-2L,
     .y = 0x0p+0L,
     .glibc = 0xc.cccccccc79001d9p-7L},
    {.function = Function::Exp,
     .x = -0xb.fb15b573eab367ap-8L,
     .y = 0x0p+0L,
     .glibc = 0xf.44b940ef8ac1775p-4L},
    {.function = Function::Exp, .x = 0x8p-4L, .y = 0x0p+0L, .glibc = 0xd.3094c70f034de4cp-3L},
    {.function = Function::Exp, .x = -0xb.8p+0L, .y = 0x0p+0L, .glibc = 0xa.9f46bb3c05820dbp-20L},
    {.function = Function::Exp, .x = 0xc.8p+3L, .y = 0x0p+0L, .glibc = 0x9.a4a54d8b8dfa566p+141L},
    {.function = Function::Sin,
     .x = 0x8.ef34d6a161e4f76p-8L,
     .y = 0x0p+0L,
     .glibc = 0x8.eebdfbadc919487p-8L},
    {.function = Function::Sin, .x = 0x8p-3L, .y = 0x0p+0L, .glibc = 0xd.76aa47848677021p-4L},
    {.function = Function::Sin, .x = 0xcp-2L, .y = 0x0p+0L, .glibc = 0x9.081c36db6aada79p-6L},
    {.function = Function::Cos,
     .x = 0xf.141205bc01a36e3p-5L,
     .y = 0x0p+0L,
     .glibc = 0xe.41a292d4dd1695p-4L},
    {.function = Function::Cos, .x = 0xcp-3L, .y = 0x0p+0L, .glibc = 0x9.0deaa7e2fcd3a1fp-7L},
    {.function = Function::Cos,
     .x = 0x8.3126e978d4fdf3bp-13L,
     .y = 0x0p+0L,
     .glibc = 0xf.ffff79c843b5f7p-4L},
    {.function = Function::Tan,
     .x = 0xb.333333333333333p-4L,
     .y = 0x0p+0L,
     .glibc = 0xd.7a03617e3c572a6p-4L},
    {.function = Function::Tan,
     .x = 0x9.99999999999999ap-3L,
     .y = 0x0p+0L,
     .glibc = 0xa.49e21d658b26b2dp-2L},
    {.function = Function::Atan, .x = 0xap-2L, .y = 0x0p+0L, .glibc = 0x9.85b6bcb526d42c5p-3L},
    {.function = Function::Atan,
     .x = 0x9.eb851eb851eb852p-5L,
     .y = 0x0p+0L,
     .glibc = 0x9.9e8fc83a604c6e1p-5L},
    {.function = Function::Atan, .x = 0xap+2L, .y = 0x0p+0L, .glibc = 0xc.5dcd31b8c7a27f4p-3L},
    {.function = Function::Atan2, .x = 0xcp-3L, .y = -0x8p-5L, .glibc = 0xd.e3372265e039fap-3L},
    {.function = Function::Atan2, .x = 0xap-1L, .y = -0x0p+0L, .glibc = 0xc.90fdaa22168c235p-3L},
    {.function = Function::Atan2, .x = 0x8p-4L, .y = -0xcp-2L, .glibc = 0xb.e7e0ee0031b537fp-2L},
    {.function = Function::Pow,
     .x = 0xap+0L,
     .y = -0xf.be76c8b43958106p-7L,
     .glibc = 0xc.0dbe9047ef73952p-4L},
    {.function = Function::Pow,
     .x = 0xa.5e353f7ced91687p-3L,
     .y = 0x8p-2L,
     .glibc = 0xd.6fda836eb4e9813p-3L},
    {.function = Function::Pow, .x = 0xcp-4L, .y = 0x8p-1L, .glibc = 0xa.2p-5L},
    {.function = Function::Sqrt, .x = 0x8p-2L, .y = 0x0p+0L, .glibc = 0xb.504f333f9de6484p-3L},
    {.function = Function::Sqrt, .x = 0x8p-4L, .y = 0x0p+0L, .glibc = 0xb.504f333f9de6484p-4L},
    {.function = Function::Sqrt,
     .x = 0x9.a522b6ae7d566cfp+7L,
     .y = 0x0p+0L,
     .glibc = 0x8.c8bb0e648c78339p+2L},
};

TEST(ElementaryFunctionsTest, RecordedDesktopResultsWithinTheLastBit) {
  for (const MathCase& c : kMathCases) {
    SCOPED_TRACE(Hex(c.x) + ", " + Hex(c.y));
    // Checks the live library against the record first, so a changed C library is told apart from
    // an error in Model, which is measured below against the recorded figure and not the live one.
    EXPECT_EQ(Hex(Glibc(c.function, c.x, c.y)), Hex(c.glibc)) << "the C library changed";
    EXPECT_LE(std::llabs(UlpsApart(c.glibc, Model(c.function, c.x, c.y))), 1);
  }
}

struct FunctionRange {
  const char* name;
  Function function;
  long double low, high;  // the argument's range (for pow: of x, y in [-20, 20])
  bool logarithmic;       // arguments spread evenly in log scale
  int allowedUlps;        // the C library's own error bound where it exceeds one
};

// The tangent's range stops short of its pole at pi/2, about 1.5708. Square root is allowed no
// difference because IEEE 754 requires it to be correctly rounded, leaving a single right answer.
const FunctionRange kRanges[] = {
    {"log", Function::Log, 1e-9L, 1e9L, true, 1},
    {"log10", Function::Log10, 1e-9L, 1e9L, true, 1},
    {"exp", Function::Exp, -30.0L, 30.0L, false, 1},
    {"sin", Function::Sin, -7.0L, 7.0L, false, 1},
    {"cos", Function::Cos, -7.0L, 7.0L, false, 1},
    {"tan", Function::Tan, -1.5L, 1.5L, false, 2},
    {"atan", Function::Atan, 1e-6L, 1e6L, true, 1},
    {"atan2", Function::Atan2, -10.0L, 10.0L, false, 1},
    {"acos", Function::Acos, -1.0L, 1.0L, false, 1},
    {"pow", Function::Pow, 1e-3L, 1e3L, true, 1},
    {"sqrt", Function::Sqrt, 1e-30L, 1e30L, true, 0},
};

class FunctionRangeTest : public ::testing::TestWithParam<FunctionRange> {};

TEST_P(FunctionRangeTest, RandomArgumentsWithinTheBound) {
  const FunctionRange& r = GetParam();
  std::mt19937_64 random(11);
  SCOPED_TRACE("random seed 11");  // every failure names it
  std::uniform_real_distribution<long double> unit(0.0L, 1.0L);
  long long counts[3] = {0, 0, 0};  // 0 ulp, 1 ulp, more
  long long worst = 0;
  for (int i = 0; i < 40000; ++i) {
    const long double u = unit(random);
    // In log scale u is the share of the way in powers: from 1e-9 to 1e9, u = 0.5 gives 1. An even
    // spread would leave hardly any arguments below 1.
    long double x =
        r.logarithmic ? r.low * std::pow(r.high / r.low, u) : r.low + (r.high - r.low) * u;
    // The logarithmic range is positive only, so atan needs the flip to see negative arguments.
    // The draw comes before the function test, so it is made for every function.
    if ((random() & 1) != 0 && (r.function == Function::Atan || r.function == Function::Atan2))
      x = -x;
    // For pow, x within 1e-3 to 1e3 and y within 20 of zero keep results between about 1e-60 and
    // 1e60, far from overflow.
    const long double y = r.function == Function::Pow     ? -20.0L + 40.0L * unit(random)
                          : r.function == Function::Atan2 ? -10.0L + 20.0L * unit(random)
                                                          : 0.0L;
    const long long apart = std::llabs(UlpsApart(Glibc(r.function, x, y), Model(r.function, x, y)));
    // Anything beyond one unit shares the last slot, which keeps the index within the array.
    ++counts[apart > 1 ? 2 : apart];
    worst = std::max(worst, apart);
  }
  std::printf("%s: %lld equal, %lld one ulp apart, %lld more\n", r.name, counts[0], counts[1],
              counts[2]);
  EXPECT_LE(worst, r.allowedUlps);
}

// The generator ends each test's name with the function's, such as /log10, instead of an index.
// GoogleTest needs these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Desktop, FunctionRangeTest, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvone::numeric
