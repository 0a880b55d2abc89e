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

struct Refusal {
  const char* name;
  const char* text;
  int line;
  const char* reason;  // a part of the reason given
};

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
        Refusal{"empty", "", 0, "fewer than two samples"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvone
