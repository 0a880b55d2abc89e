// The C function the web page asks: the same output as the program for the same words and
// day, the files as text, and a refusal for words or a day it cannot take. And the printf
// form of the shortest number text that a C++ library without to_chars uses, against
// to_chars itself.
#include "design_cli/design_api.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "design_cli/report_output.h"
#include "design_cli/run_tarvone.h"

namespace tarvone::testing {
namespace {

// Passes the words as the JSON array the C function takes and parses its reply at once. The dumped
// string is a temporary that lives until the whole expression ends, so the pointer from c_str()
// stays valid during the call. The parsed value holds its own copy of the reply, and a reply that
// is not JSON throws and fails the test.
nlohmann::json Ask(const std::vector<std::string>& words, int year = 2026, int month = 1,
                   int day = 1) {
  return nlohmann::json::parse(
      tarvone_design(nlohmann::json(words).dump().c_str(), year, month, day));
}

// kTestEpoch is 2026-01-01, the day asked for above.
TEST(DesignApiTest, AnswersAsTheProgramPrints) {
  const std::vector<std::vector<std::string>> cases = {
      {"dish", "--frequency", "10.368", "--diameter", "1", "--fd", "0.4"},
      {"dish", "--band", "3cm", "--diameter", "36in", "--depth", "90mm", "--format", "csv"},
      {"dish", "--frequency", "10.368", "--diameter", "1", "--fd", "0.4", "--surface-rms", "0.5",
       "--feed", "cos:2", "--blockage", "0.1", "--format", "json", "--units", "in"},
      {"offset", "--frequency", "10.368", "--width", "0.8", "--height", "0.9", "--depth", "0.06"},
      {"horn", "--frequency", "2.32", "--fd", "0.6", "--format", "json"},
      {"mesh", "--frequency", "5.76", "--wire", "0.5", "--spacing", "6", "--format", "csv"},
      {"feed", "--feed", "cos:2", "--fd", "0.4", "--format", "json"},
      {"bands", "--format", "json"},
  };
  for (const auto& words : cases) {
    // The trace reads three words, so every case needs at least that many; the bands case has
    // exactly three.
    SCOPED_TRACE(words[0] + " " + words[1] + " " + words[2]);
    const RunResult run = RunTarvone(words);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json answer = Ask(words);
    EXPECT_EQ(answer["status"], 0);
    EXPECT_EQ(answer["message"], "");
    EXPECT_EQ(answer["output"], run.out);
    // None of these commands asks for a template, so no file may come back.
    EXPECT_TRUE(answer["files"].empty());
  }
}

// F/D 0.2 lies below the smallest allowed, 0.251. The answer carries the bare message, while the
// program puts its name before it and a newline after it, so the test adds both before comparing.
TEST(DesignApiTest, RefusesWithTheProgramsMessage) {
  const std::vector<std::string> words = {"dish", "--frequency", "10.368", "--diameter",
                                          "1",    "--fd",        "0.2"};
  const RunResult run = RunTarvone(words);
  ASSERT_EQ(run.status, 2);
  const nlohmann::json answer = Ask(words);
  EXPECT_EQ(answer["status"], 2);
  EXPECT_EQ("tarvone: " + answer["message"].get<std::string>() + "\n", run.err);
  EXPECT_EQ(answer["output"], "");
}

// Every file an option asks for comes back in the answer, the program's bytes as text, and
// nothing is written: asked from an empty folder, the folder
// stays empty.
TEST(DesignApiTest, FilesComeBackInTheAnswerUnwritten) {
  const struct {
    std::vector<std::string> words;
    const char* option;
    const char* name;
  } cases[] = {
      {{"dish", "--frequency", "10.368", "--diameter", "1", "--fd", "0.4", "--template",
        "dish.svg"},
       "--template",
       "dish.svg"},
      {{"dish", "--frequency", "10.368", "--diameter", "1", "--fd", "0.4", "--view", "view.svg"},
       "--view",
       "view.svg"},
      {{"offset", "--band", "3cm", "--width", "0.46", "--height", "0.5", "--depth", "0.043",
        "--view", "view.svg"},
       "--view",
       "view.svg"},
      {{"horn", "--band", "23cm", "--scaled", "--template", "horn.svg"}, "--template", "horn.svg"},
      {{"feed", "--feed", "cos:2", "--fd", "0.4", "--plot", "plot.svg"}, "--plot", "plot.svg"},
  };
  char here[4096];
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ran = MakeScratchFolder();
    const RunResult run = RunTarvone(c.words, {ran});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string asked = MakeScratchFolder();
    ASSERT_EQ(::chdir(asked.c_str()), 0);
    const nlohmann::json answer = Ask(c.words);
    ASSERT_EQ(::chdir(here), 0);
    EXPECT_EQ(DirectoryEntries(asked), std::vector<std::string>{});
    EXPECT_EQ(answer["status"], 0);
    ASSERT_EQ(answer["files"].size(), 1u);
    EXPECT_EQ(answer["files"][0]["option"], c.option);
    EXPECT_EQ(answer["files"][0]["name"], c.name);
    EXPECT_EQ(answer["files"][0]["text"], ReadWholeFile(ran + "/" + c.name));
    RemoveFolder(ran);
    RemoveFolder(asked);
  }
}

TEST(DesignApiTest, RefusesWhatIsNotWordsOrADay) {
  const struct {
    const char* words;
    int year, month, day;
    const char* message;
  } cases[] = {
      {"dish --frequency 10", 2026, 1, 1, "the words are not a JSON array of strings"},
      {"[\"dish\", 3]", 2026, 1, 1, "the words are not a JSON array of strings"},
      {"[\"dish\"]", 2026, 2, 30, "the date 2026-2-30 is not a day of the calendar"},
      // Beyond what the calendar's year, month and day hold, which would wrap round to
      // 2027-1-1 or the like.
      {"[\"dish\"]", 67563, 1, 1, "the date 67563-1-1 is not a day of the calendar"},
      {"[\"dish\"]", -40000, 1, 1, "the date -40000-1-1 is not a day of the calendar"},
      {"[\"dish\"]", 2026, 257, 1, "the date 2026-257-1 is not a day of the calendar"},
      {"[\"dish\"]", 2026, 1, -255, "the date 2026-1--255 is not a day of the calendar"},
      {"[\"dash\"]", 2026, 1, 1, "no such subcommand"},
  };
  for (const auto& c : cases) {
    const nlohmann::json answer =
        nlohmann::json::parse(tarvone_design(c.words, c.year, c.month, c.day));
    EXPECT_EQ(answer["status"], 2) << c.words;
    EXPECT_EQ(answer["message"], c.message) << c.words;
  }
}

// The day and its weekday reach the results file's date line: 2024-02-29 was a Thursday.
TEST(DesignApiTest, TheDayAskedForDatesTheReport) {
  const std::string out = Ask({"mesh", "--frequency", "5.76", "--wire", "0.5", "--spacing", "6"},
                              2024, 2, 29)["output"];
  // The program gets its day as seconds since 1970 and the function as year, month and day; equal
  // output shows that both lead to the same date. A leap day also shows that 29 February is
  // accepted in a year that has one.
  const RunResult run =
      RunTarvone({"mesh", "--frequency", "5.76", "--wire", "0.5", "--spacing", "6"},
                 {"", "1709208000"});  // 2024-02-29 12:00 UTC
  EXPECT_EQ(out, run.out);
}

// The reference text: to_chars without a format gives the shortest digits that read back as the
// same double. It writes no terminating zero, so the end of the text comes from result.ptr.
std::string ToChars(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

TEST(ShortestDoubleTextTest, WritesWhatToCharsWrites) {
  const double table[] = {0.0,
                          -0.0,
                          1.0,
                          100.0,
                          1e6,
                          1234567.0,
                          0.001,
                          0.0001,
                          1e-5,
                          0.1,
                          1.0 / 3,
                          2.0 / 3,
                          25.4,
                          6.25e-10,
                          1e21,
                          1.5e22,
                          123e300,
                          5e-324,
                          -7.25,
                          1e15,
                          9.5e15,
                          1e16,
                          12345678901234567890.0,
                          std::nextafter(1.0, 2.0)};
  for (const double value : table) EXPECT_EQ(ShortestDoubleText(value), ToChars(value)) << value;
  // Across the magnitudes a design reaches and beyond: random significands and exponents.
  std::mt19937_64 random(22);
  SCOPED_TRACE("random seed 22");  // every failure names it
  std::uniform_real_distribution<double> significand(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::ldexp(significand(random), exponent(random));
    ASSERT_EQ(ShortestDoubleText(value), ToChars(value)) << value;
  }
}

}  // namespace
}  // namespace tarvone::testing
