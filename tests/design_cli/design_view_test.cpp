// --view on the dish and offset subcommands, through the real executable: the drawing
// written as a new file beside the report, the same SVG that the C function gives the
// page, a PNG from the program, and every refusal leaving nothing behind.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design_cli/design_api.h"
#include "design_cli/run_tarvone.h"

namespace tarvone::testing {
namespace {

using ViewCommandTest = ScratchFolderTest;

const std::vector<std::string> kDish = {"dish", "--frequency", "10.368", "--diameter",
                                        "1",    "--fd",        "0.4"};
const std::vector<std::string> kOffset = {"offset",   "--band", "qo100-down", "--width", "460mm",
                                          "--height", "500mm",  "--depth",    "43mm"};

// The page asks the C function; its drawing is the file the program writes.
TEST_F(ViewCommandTest, TheViewIsWrittenAsThePageShowsIt) {
  struct Case {
    std::vector<std::string> args;
    std::vector<const char*> words;
  };
  const Case cases[] = {
      {With(kDish, {"--view", "dish.svg"}),
       {"<title>Side section of the dish", "F 400.0 mm", "d 156.3 mm", "id=\"feed-horn\""}},
      {With(kDish, {"--feed", "cos:2", "--view", "dish.svg"}), {">feed cos:2<"}},
      {With(kOffset, {"--units", "in", "--view", "offset.svg"}),
       {"<title>Side section of the offset dish", ">f 283.0 mm<", ">(11 1/8 in)<",
        "aim 40.9\u00b0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const RunResult run = Run(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out, "");  // the report as ever
    const std::string svg = ReadWholeFile(folder_ + "/" + c.args.back());
    for (const char* word : c.words) EXPECT_NE(svg.find(word), std::string::npos) << word;
    const nlohmann::json answer =
        nlohmann::json::parse(tarvone_design(nlohmann::json(c.args).dump().c_str(), 2026, 1, 1));
    ASSERT_EQ(answer["files"].size(), 1u);
    EXPECT_EQ(answer["files"][0]["option"], "--view");
    EXPECT_EQ(answer["files"][0]["text"], svg);
    RemoveFolder(folder_);
    folder_ = MakeScratchFolder();
  }
}

// Beside a template, each file new and whole; the name's ending in either case.
TEST_F(ViewCommandTest, APngFromTheProgram) {
  const RunResult run = Run(With(kDish, {"--view", "dish.PNG", "--template", "rib.svg"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadWholeFile(folder_ + "/dish.PNG").substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(DirectoryEntries(folder_), (std::vector<std::string>{"dish.PNG", "rib.svg"}));
}

TEST_F(ViewCommandTest, RefusalsWriteNothing) {
  std::ofstream(folder_ + "/mine.svg") << "a builder's own drawing";
  struct Case {
    std::vector<std::string> args;
    const char* names;
  };
  const Case cases[] = {
      {With(kDish, {"--view", "dish.pdf"}), "--view dish.pdf: the name must end in .svg or .png"},
      {With(kOffset, {"--view", ""}), "--view needs a file name"},
      {With(kOffset, {"--view", "mine.svg"}), "--view mine.svg exists; it is never replaced"},
      {With(kDish, {"--view", "v.svg", "--template", "./v.svg"}),
       "--view v.svg is also the --template file"},
      {{"horn", "--band", "23cm", "--scaled", "--view", "h.svg"}, "unknown option --view"},
  };
  for (const Case& c : cases) ExpectRefused(c.args, c.names, {"mine.svg"});
  EXPECT_EQ(ReadWholeFile(folder_ + "/mine.svg"), "a builder's own drawing");
}

TEST(ViewHelpTest, DishAndOffsetOfferIt) {
  for (const char* design : {"dish", "offset"}) {
    const RunResult run = RunTarvone({design, "--help"});
    EXPECT_NE(run.out.find("--view FILE"), std::string::npos) << design;
  }
}

}  // namespace
}  // namespace tarvone::testing
