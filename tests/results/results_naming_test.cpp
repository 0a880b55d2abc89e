/*
 * Checks how a save picks its file name: PDA, five characters of the frequency, and a number one
 * above the highest in the directory. Each case starts in an empty directory, puts files or
 * folders there, saves from the dish screen and compares the notice and the whole directory
 * listing. The second test covers the end of the number range, where a save must be refused.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include "entry/parameter_tables.h"
#include "results/results_fixture.h"
#include "results/save_results.h"

namespace tarvone::testing {
namespace {

// The defaults let a row give only the members it needs. Saves and names run in parallel, so names
// needs an entry for each save.
struct NamingCase {
  const char* what = "";
  std::vector<std::string> files = {};  // there before the saves
  std::vector<std::string> folders = {};
  std::vector<long double> saves = {};  // frequency of each save, in GHz
  std::vector<std::string> names = {};  // the name each save takes
};

const NamingCase kNamingCases[] = {
    {.what = "one sequence for all frequencies",
     .saves = {1.296L, 1.296L, 2.304L},
     .names = {"PDA1_296.1", "PDA1_296.2", "PDA2_304.3"}},
    {.what = "five characters of the frequency",
     .saves = {10.368L, 24.048L, 0.1L},
     .names = {"PDA10_36.1", "PDA24_04.2", "PDA0_100.3"}},
    {.what = "a frequency exactly halfway rounds up, as the screen shows it",
     .saves = {1.0625L},
     .names = {"PDA1_063.1"}},
    {.what = "one above the highest, whatever its frequency",
     .files = {"PDA1_296.7", "PDA2_304.3"},
     .saves = {2.304L},
     .names = {"PDA2_304.8"}},
    {.what = "999 and above not counted",
     .files = {"PDA1_296.999", "PDA1_296.1000", "PDA2_304.5"},
     .saves = {1.296L},
     .names = {"PDA1_296.6"}},
    {.what = "rests that are not whole numbers ignored",
     .files = {"PDA1_296", "PDA1_296.7a", "PDA1_296.x", "PDA1_296.-4", "PDA1_296. 9", "XPDA1_29.6"},
     .saves = {1.296L},
     .names = {"PDA1_296.1"}},
    {.what = "names matched without regard to case",
     .files = {"pda1_296.4", "Pda2_304.12"},
     .saves = {1.296L},
     .names = {"PDA1_296.13"}},
    {.what = "folders are not files",
     .folders = {"PDA1_296.40"},
     .saves = {1.296L},
     .names = {"PDA1_296.1"}},
    {.what = "999 may be used while it is free",
     .files = {"PDA1_296.998", "PDA2_304.999"},
     .saves = {1.296L},
     .names = {"PDA1_296.999"}},
};

using ResultsNamingTest = ResultsTest;

TEST_F(ResultsNamingTest, NamesAndNumbers) {
  for (const NamingCase& c : kNamingCases) {
    SCOPED_TRACE(c.what);
    FreshDirectory();
    for (const std::string& name : c.files) MakeFile(name);
    for (const std::string& name : c.folders) ASSERT_EQ(mkdir(name.c_str(), 0755), 0);
    // Taken before the first save; each save then adds its own name, so a stray or missing file
    // shows up in the final comparison.
    std::vector<std::string> expected = DirectoryNames();
    for (std::size_t i = 0; i < c.saves.size(); ++i) {
      DishValue[1] = c.saves[i];
      OpenDish(4);  // the F/D field is read back, the frequency is kept unrounded
      SaveResults();
      EXPECT_EQ(Notice(), Padded("Saved as " + c.names[i]));
      EXPECT_FALSE(FileBytes(c.names[i]).empty()) << c.names[i];
      expected.push_back(c.names[i]);
    }
    // DirectoryNames comes back sorted, and the new names were appended at the end.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DirectoryNames(), expected);
    EXPECT_EQ(host.toneCount, 0);
  }
}

// Once 999 exists and 998 is the highest below it, the next name is taken: nothing is
// written, nothing replaced.
TEST_F(ResultsNamingTest, NoFreeNumber) {
  // 998 + 1 gives 999, and the start frequency makes that PDA1_296.999. It counts as taken even if
  // only the letter case differs. In the table above, 999 was held under another frequency, so the
  // full name was still free.
  const struct {
    const char* what;
    std::vector<std::string> files;
  } cases[] = {
      {"same name", {"PDA1_296.998", "PDA1_296.999"}},
      {"same name in lower case", {"PDA2_304.998", "pda1_296.999"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FreshDirectory();
    // The content serves as a mark: if a save wrote over the file, the last check would no longer
    // find it.
    for (const std::string& name : c.files) MakeFile(name, "earlier save");
    OpenDish(1);
    SaveResults();
    EXPECT_EQ(Notice(), Padded("Save failed: no number"));
    EXPECT_EQ(host.toneCount, 1);
    std::vector<std::string> expected = c.files;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DirectoryNames(), expected);
    for (const std::string& name : c.files) EXPECT_EQ(FileBytes(name), "earlier save");
  }
}

}  // namespace
}  // namespace tarvone::testing
