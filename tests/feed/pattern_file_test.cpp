// Reading a pattern table: what is taken, and the line and reason of what is refused.
#include "feed/pattern_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvone {
namespace {

TEST(PatternFileTest, ReadsCommentsHeadingAndBothSeparators) {
  const PatternTable commas =
      ReadPatternTable("# horn, measured\r\nangle,E dB,H dB\r\n0,0,0\r\n\r\n10, -1.5 ,-2\r\n");
  ASSERT_EQ(commas.error, "");
  ASSERT_EQ(commas.samples.size(), 2u);
  EXPECT_TRUE(commas.twoPlanes);
  EXPECT_EQ(commas.samples[1].angleDeg, 10.0L);
  EXPECT_EQ(commas.samples[1].ePlaneDb, -1.5L);
  EXPECT_EQ(commas.samples[1].hPlaneDb, -2.0L);

  const PatternTable blanks = ReadPatternTable("0 0\n5\t-0.25\n90 -30");
  ASSERT_EQ(blanks.error, "");
  ASSERT_EQ(blanks.samples.size(), 3u);
  EXPECT_FALSE(blanks.twoPlanes);
  EXPECT_EQ(blanks.samples[2].hPlaneDb, -30.0L);  // one level: both planes
}

// Spreadsheets save UTF-8 with a byte order mark: it is no part of the first number.
TEST(PatternFileTest, AByteOrderMarkIsPassedOver) {
  for (const char* text : {"\xEF\xBB\xBF"
                           "0,0\n30,-10\n",
                           "\xEF\xBB\xBF"
                           "angle,dB\n0,0\n30,-10\n"}) {
    const PatternTable table = ReadPatternTable(text);
    ASSERT_EQ(table.error, "");
    ASSERT_EQ(table.samples.size(), 2u);
    EXPECT_EQ(table.samples[0].angleDeg, 0.0L);
  }
  // Anywhere else it is text that is not a number.
  EXPECT_NE(ReadPatternTable("0,0\n\xEF\xBB\xBF"
                             "30,-10\n")
                .error,
            "");
}

struct Refusal {
  const char* name;
  std::string text;
  int line;
  std::string reason;  // a part of the reason given
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Refusal's namespace; a
// failure then prints the case's name.
void PrintTo(const Refusal& refusal, std::ostream* os) {
  *os << refusal.name;
}

class PatternRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(PatternRefusalTest, NamesTheLineAndTheReason) {
  const PatternTable table = ReadPatternTable(GetParam().text);
  EXPECT_EQ(table.errorLine, GetParam().line);
  EXPECT_NE(table.error.find(GetParam().reason), std::string::npos) << table.error;
  EXPECT_TRUE(table.samples.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PatternRefusalTest,
    ::testing::Values(
        Refusal{"level_not_a_number", "0,0\n10,-1x\n", 2, "the level \"-1x\" is not a number"},
        Refusal{"angle_not_a_number", "0,0\n1O,-1\n", 2, "the angle \"1O\" is not a number"},
        Refusal{"empty_level", "0,0\n10,\n", 2, "an empty field is not a number"},
        // A control character or a long field is quoted harmlessly.
        Refusal{"control_character", "0,0\n10,-1\x1b[2J\n", 2, "the level \"-1?[2J\" is not"},
        Refusal{"long_field", "0,0\n10,-1" + std::string(50, '0') + "x\n", 2,
                "the level \"-1" + std::string(38, '0') + "...\" is not"},
        Refusal{"nan_level", "0,0\n10,nan\n", 2, "not a number"},
        Refusal{"too_many_columns", "0,0,0,0\n", 1, "4 columns"},
        Refusal{"one_column", "0,0\n10\n", 2, "1 columns"},
        Refusal{"columns_change", "0,0,0\n10,-1\n", 2, "2 columns where the lines above have 3"},
        Refusal{"not_from_the_axis", "# measured\n5,0\n10,-1\n", 2, "must start on the axis"},
        Refusal{"angles_fall", "0,0\n20,-3\n10,-1\n", 3, "not above the one before"},
        Refusal{"angle_repeated", "0,0\n10,-3\n10,-4\n", 3, "not above the one before"},
        Refusal{"beyond_180", "0,0\n190,-30\n", 2, "beyond 180"},
        Refusal{"second_heading", "angle,level\nangle,level\n0,0\n", 2, "is not a number"},
        Refusal{"one_sample", "0,0\n", 0, "fewer than two samples"},
        Refusal{"empty", "", 0, "fewer than two samples"},
        // Levels beyond any pattern's, whose powers the extended format cannot hold or
        // whose integrals would be all rounding.
        Refusal{"level_1e300", "0,0\n30,1e300\n", 2, "\"1e300\" dB is outside -300 to 300"},
        Refusal{"level_1e400", "0,0\n30,1e400\n", 2, "outside -300 to 300 dB"},
        Refusal{"level_80000", "0,80000\n30,0\n", 1, "outside -300 to 300 dB"},
        Refusal{"level_minus_1e30", "0,0\n30,-1e30\n", 2, "outside -300 to 300 dB"},
        Refusal{"level_steep", "0,0\n136,-130300\n", 2, "outside -300 to 300 dB"},
        Refusal{"h_plane_level", "0,0,0\n30,-3,301\n", 2, "\"301\" dB is outside"},
        // A pattern that ends next to its axis lights no dish the budget takes.
        Refusal{"ends_at_1e_minus_30", "0,0\n1e-30,-3\n", 0, "must reach 3 degrees"},
        Refusal{"ends_at_2", "0,0\n1,-1\n2,-3\n", 0, "ends at 2 degrees"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvone
