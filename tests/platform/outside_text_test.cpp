#include "host/outside_text.h"

#include <gtest/gtest.h>

namespace tarvone {
namespace {

// What a terminal would take as a command (escape sequences, bells, a line feed inside a
// name) shows as text; readable text, UTF-8 included, stays as it is.
TEST(OutsideTextTest, MessagesCarryNoRawControlBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"unknown option --x\x1b[2J", "unknown option --x\\x1b[2J"},
      {"name\nwith\tbreaks\x07\x7f", "name\\x0awith\\x09breaks\\x07\\x7f"},
      {"Maße \\ \"quoted\"", "Maße \\ \"quoted\""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(PrintableText(text), shown);
}

TEST(OutsideTextTest, ExcerptsAreShortAndEscapedWhole) {
  EXPECT_EQ(TextExcerpt(std::string(100, 'a')), std::string(40, 'a') + "...");
  // An escape is never cut in half.
  EXPECT_EQ(TextExcerpt(std::string(38, 'a') + "\x1b"), std::string(38, 'a') + "...");
  EXPECT_EQ(TextExcerpt("Maße", 40), "Ma\\xc3\\x9fe");
  EXPECT_EQ(TextExcerpt("abcdef", 3), "abc...");
}

}  // namespace
}  // namespace tarvone
