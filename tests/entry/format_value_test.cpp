#include "entry/format_value.h"

#include <gtest/gtest.h>

#include <string>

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
}

}  // namespace
}  // namespace tarvone
