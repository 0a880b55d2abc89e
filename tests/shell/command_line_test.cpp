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

// The screens' options go through the same option reader as the subcommands': both
// spellings of a value, one of each option that takes a value, a flag as often as wanted;
// and the messages a user already knows stay as they were.
TEST(CommandLineTest, OptionsReadAsTheSubcommandsAre) {
  const struct {
    std::vector<std::string> args;
    const char* error;  // the whole message; "" for accepted
    int scale = 0;
    std::size_t keys = 0;  // key-script items
  } cases[] = {
      {{"--scale=2"}, "", 2},
      {{"--scale", "3"}, "", 3},
      {{"--headless", "--keys=<Enter>"}, "", 0, 1},
      // A key script may type minus signs.
      {{"--headless", "--keys", "--5"}, "", 0, 3},
      {{"--headless", "--headless", "--fullscreen", "--fullscreen"}, ""},
      {{"--headless", "--keys", "a", "--keys", "b"}, "--keys is given twice"},
      {{"--scale=2", "--scale", "2"}, "--scale is given twice"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--scale"}, "option --scale needs a value"},
      {{"--scale=x"}, "bad value for --scale: \"x\" (a whole number from 1)"},
      {{"--scale="}, "bad value for --scale: \"\" (a whole number from 1)"},
      {{"--screenshot="}, "option --screenshot needs a file name"},
      {{"--frobnicate=1"}, "unknown option --frobnicate=1"},
      {{"--"}, "unknown option --"},
      // The first thing wrong is the one named.
      {{"--scale", "0", "--frobnicate"}, "bad value for --scale: \"0\" (a whole number from 1)"},
      {{"--frobnicate", "--scale", "0"}, "unknown option --frobnicate"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const std::string& arg : c.args) joined += "[" + arg + "]";
    SCOPED_TRACE(joined);
    const CommandLine cl = ParseCommandLine(c.args);
    EXPECT_EQ(cl.error, c.error);
    if (*c.error == '\0') {
      EXPECT_EQ(cl.scale, c.scale);
      EXPECT_EQ(cl.keys.size(), c.keys);
    }
  }
}

TEST(CommandLineTest, FirstWordIsTheColour) {
  const CommandLine cl = ParseCommandLine({"--headless", "7", "abc", "--fullscreen"});
  EXPECT_EQ(cl.error, "");
  EXPECT_EQ(cl.colourArgument, "7");
  EXPECT_TRUE(cl.headless);
  EXPECT_TRUE(cl.fullscreen);
}

}  // namespace
}  // namespace tarvone::testing
