#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvone::testing {
namespace {

TEST(CommandLineTest, FileOptionsNeedAName) {
  const struct {
    std::vector<std::string> args;
    const char* refusedOption;  // nullptr: accepted
  } cases[] = {
      {{"--headless", "--screenshot"}, "--screenshot"},
      {{"--headless", "--screenshot", ""}, "--screenshot"},
      {{"--headless", "--screen-text", ""}, "--screen-text"},
      {{"--headless", "--keys-file", ""}, "--keys-file"},
      {{"--headless", "--screenshot", "x.png", "--screen-text", "x.txt"}, nullptr},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const std::string& arg : c.args) joined += "[" + arg + "]";
    SCOPED_TRACE(joined);
    const CommandLine cl = ParseCommandLine(c.args);
    if (c.refusedOption == nullptr) {
      EXPECT_EQ(cl.error, "");
      EXPECT_EQ(cl.screenshotPath, "x.png");
      EXPECT_EQ(cl.screenTextPath, "x.txt");
    } else {
      EXPECT_NE(cl.error.find(c.refusedOption), std::string::npos) << cl.error;
    }
  }
}

}  // namespace
}  // namespace tarvone::testing
