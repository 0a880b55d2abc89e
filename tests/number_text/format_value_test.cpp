#include "number_text/format_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "number_text/fixed_text.h"

namespace tarvone {
namespace {

struct FormatCase {
  long double value;
  int trim;
  const char* text;
};

TEST(FormatValueTest, DecimalsFromTheExponent) {
  const FormatCase cases[] = {
      {2500.0L, 1, "  2500"},
      {123456.0L, 1, "123456"},    // six digits fill the field
      {1234567.0L, 1, "1234567"},  // exponent 6: seven characters, no blank
      {250.0L, 1, " 250.0"},
      {10.0L, 1, " 10.00"},
      {-19.2L, 1, "-19.20"},
      {1.296L, 1, " 1.296"},
      {0.5L, 1, " 0.500"},
      {0.001L, 1, " 0.001"},
      {0.0L, 1, " 0.000"},
      {-1.92L, 1, "-1.920"},
      // Rounding comes after the choice of decimals.
      {999.96L, 1, "1000.0"},
      // The exponent of the 15-digit text: this counts as 1.0E+1.
      {9.9999999999999999L, 1, " 10.00"},
      // Exact halves round away from zero.
      {0.0625L, 1, " 0.063"},
      {-0.0625L, 1, "-0.063"},
      {1250.5L, 1, "  1251"},
      {0.125L, 7, "  0.13"},
      // Typed 0.7735 is a hair above 0.7735 in extended precision.
      {0.7735L, 1, " 0.774"},
      // Panel lines 1 to 6 keep their decimals, 7 and up lose one.
      {1.296L, 6, " 1.296"},
      {1.296L, 7, "  1.30"},
      {1.296L, 8, "  1.30"},
      {10.0L, 7, "  10.0"},
      {0.231L, 7, "  0.23"},
      {250.0L, 7, " 250.0"},
      {2500.0L, 7, "  2500"},
      {-1.92L, 7, " -1.92"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " trim " + std::to_string(c.trim));
    EXPECT_EQ(FormatValue(c.value, static_cast<std::uint8_t>(c.trim)), c.text);
  }
}

TEST(FormatValueTest, OutsideTheTableInCompactExponentForm) {
  const FormatCase cases[] = {
      {0.0004L, 1, "4.0E-4"},     {0.00093L, 1, "9.3E-4"},     {-0.0004L, 1, " -4E-4"},
      {12345678.0L, 1, "1.23E7"}, {-12345678.0L, 7, "-1.2E7"}, {0.00093L, 7, "9.3E-4"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatValue(c.value, static_cast<std::uint8_t>(c.trim)), c.text);
  }
}

TEST(FormatValueTest, DisplayExponent) {
  EXPECT_EQ(DisplayExponent(0.0L), 0);
  EXPECT_EQ(DisplayExponent(999.96L), 2);
  EXPECT_EQ(DisplayExponent(9.9999999999999999L), 1);
  EXPECT_EQ(DisplayExponent(0.0004L), -4);
  EXPECT_EQ(DisplayExponent(-12345678.0L), 7);
  // 999999999999999.5 is exact in binary: its 15th digit is a tie, which printf rounds to
  // the even 1.00000000000000e15; one step below it stays 9.99999999999999e14.
  EXPECT_EQ(DisplayExponent(999999999999999.5L), 15);
  EXPECT_EQ(DisplayExponent(std::nextafter(999999999999999.5L, 0.0L)), 14);
  EXPECT_EQ(DisplayExponent(-0.001L), -3);
  EXPECT_EQ(DisplayExponent(1e-9L), -9);
  EXPECT_EQ(DisplayExponent(1e20L), 20);
}

// A value shown with d decimals is an exact tie when its 10^d multiple ends in exactly
// one half; those round away from zero, everything else to the nearest.
TEST(FixedTextTest, ExactHalvesAwayFromZeroTheRestToNearest) {
  struct TieCase {
    long double value;
    int width, decimals;
    const char* text;
  };
  const TieCase cases[] = {
      {2.5L, 1, 0, "3"},       // printf alone gives the even 2
      {3.5L, 1, 0, "4"},       // the even neighbour is also away from zero
      {-2.5L, 1, 0, "-3"},     // away from zero on the negative side
      {2.0L, 1, 0, "2"},       // a whole number is no tie
      {0.25L, 1, 1, "0.3"},    // 2.5 tenths
      {-0.25L, 1, 1, "-0.3"},  //
      {0.5L, 1, 1, "0.5"},     // 5 tenths exactly: nothing to round
      {0.125L, 1, 2, "0.13"},  // 12.5 hundredths
      {0.375L, 1, 2, "0.38"},  // 37.5 hundredths
      {0.0625L, 1, 3, "0.063"},
      {1562.5L, 1, 0, "1563"},
      // 2^52 + 1/2, exact in extended precision: a tie far from 1.
      {4503599627370496.5L, 1, 0, "4503599627370497"},
      {0.1L, 1, 1, "0.1"},  // 0.1 has no exact binary form: never a tie
      {2.5L, 6, 0, "     3"},
      {-0.125L, 6, 2, " -0.13"},
  };
  for (const TieCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FixedText(c.value, c.width, c.decimals, Ties::AwayFromZero), c.text);
  }
}

// One step either side of a tie is no tie: there the text is printf's correctly rounded
// one, up above the half and down below it, for every number of decimals shown.
TEST(FixedTextTest, NextToATieRoundsToTheNearer) {
  for (int decimals = 0; decimals <= 3; ++decimals) {
    for (long double odd : {1.0L, 3.0L, 25.0L, 2501.0L, 999999.0L}) {
      const long double tie = std::ldexp(odd, -(decimals + 1));
      for (long double value : {std::nextafter(tie, 0.0L), std::nextafter(tie, 1e9L),
                                -std::nextafter(tie, 0.0L), -std::nextafter(tie, 1e9L)}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%8.*Lf", decimals, value);
        SCOPED_TRACE(expected);
        EXPECT_EQ(FixedText(value, 8, decimals, Ties::AwayFromZero), expected);
      }
    }
  }
}

// The feed's texts round as printf does: an exact half to the even neighbour, so the two
// rounding rules part exactly on the ties.
TEST(FixedTextTest, TiesToEvenAsPrintf) {
  struct EvenCase {
    long double value;
    int decimals;
    const char* even;
    const char* away;
  };
  const EvenCase cases[] = {
      {2.5L, 0, "2", "3"},         {3.5L, 0, "4", "4"},     {-2.5L, 0, "-2", "-3"},
      {0.125L, 2, "0.12", "0.13"}, {0.1L, 1, "0.1", "0.1"}, {1.2345678L, 3, "1.235", "1.235"},
  };
  for (const EvenCase& c : cases) {
    SCOPED_TRACE(c.even);
    EXPECT_EQ(FixedText(c.value, 0, c.decimals, Ties::ToEven), c.even);
    EXPECT_EQ(FixedText(c.value, 0, c.decimals, Ties::AwayFromZero), c.away);
  }
}

TEST(FixedTextTest, ZeroWithoutItsMinusSign) {
  EXPECT_EQ(WithoutNegativeZero(FixedText(-0.001L, 0, 2, Ties::ToEven)), "0.00");
  EXPECT_EQ(WithoutNegativeZero(FixedText(-0.0L, 4, 0, Ties::ToEven)), "   0");
  EXPECT_EQ(WithoutNegativeZero("-0.01"), "-0.01");
  EXPECT_EQ(WithoutNegativeZero("-10"), "-10");
}

}  // namespace
}  // namespace tarvone
