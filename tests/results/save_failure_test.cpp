/*
 * Checks that a save that cannot finish leaves the directory as it was, shows a reason, sounds one
 * tone and lets the program go on. File errors are injected through the host's fault settings,
 * while occupied names are made with real directories, links and FIFOs. Each table case begins in
 * a fresh directory, which also resets the faults and the tone count.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "results/results_fixture.h"
#include "results/save_results.h"

namespace tarvone::testing {
namespace {

// The faults are set only after the screen is open, so they meet nothing but the save.
struct FailureCase {
  const char* what;
  FileFaults faults;
  const char* notice;
};

// Failures injected through the host's file service (permission bits do not stop root).
const FailureCase kFailures[] = {
    {"read-only directory", {.createError = EROFS}, "Save failed: read-only"},
    {"directory not writable", {.createError = EACCES}, "Save failed: read-only"},
    {"directory gone", {.createError = ENOENT}, "Save failed: no folder"},
    {"no file handles", {.createError = EMFILE}, "Save failed: no handle"},
    {"disk full at once", {.writeError = ENOSPC}, "Save failed: disk full"},
    {"disk full part way",
     {.writeError = ENOSPC, .writeErrorAfterBytes = 700},
     "Save failed: disk full"},
    {"error on close", {.closeError = EIO}, "Save failed: error 5"},
    {"directory cannot be searched", {.listError = EACCES}, "Save failed: cant list"},
};

using SaveFailureTest = ResultsTest;

TEST_F(SaveFailureTest, LeavesNoFileAndTheProgramRunning) {
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.what);
    FreshDirectory();
    OpenDish(1);
    // A copy, not a reference, so it keeps the values from before the save for the comparison of
    // slots 1 to 11.
    const auto valuesBefore = Tables;
    host.faults = c.faults;
    SaveResults();
    EXPECT_EQ(Notice(), Padded(c.notice));
    EXPECT_EQ(host.toneCount, 1);
    EXPECT_TRUE(DirectoryNames().empty());
    for (int slot = 1; slot <= 11; ++slot) EXPECT_EQ(DishValue[slot], valuesBefore.DishValue[slot]);
    // The fault gone, the same number is free again.
    host.faults = FileFaults{};
    SaveResults();
    EXPECT_EQ(Notice(), Padded("Saved as PDA1_296.1"));
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"PDA1_296.1"});
  }
}

// The save breaks off after 300 bytes, part way through the file. Ending on the horn screen proves
// that the keys after F3 were still obeyed.
TEST_F(SaveFailureTest, F3OnAFullDiskKeepsTheSession) {
  host.faults.writeError = ENOSPC;
  host.faults.writeErrorAfterBytes = 300;
  // Dish screen, F3, then Esc back to the menu and on to the horn screen.
  EXPECT_FALSE(RunProgramWith("<Enter><F3><Esc><Down><Enter>"));
  EXPECT_EQ(ScreenId, ScreenKind::Horn);
  EXPECT_TRUE(DirectoryNames().empty());
  EXPECT_EQ(host.toneCount, 1);
}

// The numbering counts ordinary files; a name held by anything else is passed over, and
// what holds it stays as it was.
TEST_F(SaveFailureTest, ANameHeldByOtherThanAFileTakesTheNextNumber) {
  enum Kind { File, Directory, DanglingLink, Fifo };
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, Kind>> present;
    const char* notice;
  };
  // With file 1 and directory 2, the highest counted number is 1; 2 is tried, found held, and 3 is
  // used. With file 998 and directory 999 there is nothing left to move on to.
  const Case cases[] = {
      {"directory", {{"PDA1_296.1", File}, {"PDA1_296.2", Directory}}, "Saved as PDA1_296.3"},
      {"dangling symlink", {{"PDA1_296.1", DanglingLink}}, "Saved as PDA1_296.2"},
      {"FIFO", {{"PDA1_296.1", Fifo}}, "Saved as PDA1_296.2"},
      {"several in a row",
       {{"PDA1_296.1", Directory}, {"PDA1_296.2", Fifo}, {"PDA1_296.3", DanglingLink}},
       "Saved as PDA1_296.4"},
      {"the last number",
       {{"PDA1_296.998", File}, {"PDA1_296.999", Directory}},
       "Save failed: no number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshDirectory();
    std::vector<std::string> before;
    for (const auto& [name, kind] : c.present) {
      switch (kind) {
        case File:
          MakeFile(name, "old");
          break;
        case Directory:
          ASSERT_EQ(mkdir(name.c_str(), 0755), 0);
          break;
        case DanglingLink:
          ASSERT_EQ(symlink("gone", name.c_str()), 0);
          break;
        case Fifo:
          ASSERT_EQ(mkfifo(name.c_str(), 0644), 0);
          break;
      }
      before.push_back(name);
    }
    OpenDish(1);
    SaveResults();
    EXPECT_EQ(Notice(), Padded(c.notice));
    std::vector<std::string> after = DirectoryNames();
    // Drops the nine characters of "Saved as ". For a failure notice the rest is no file name, and
    // the next line leaves it out.
    const std::string saved = std::string(c.notice).substr(9);
    if (std::string(c.notice).starts_with("Saved as ")) before.push_back(saved);
    std::sort(before.begin(), before.end());
    // Compares names of every kind, since the listing leaves out only the two dot entries.
    EXPECT_EQ(after, before);  // nothing replaced, no temporary left
  }
}

}  // namespace
}  // namespace tarvone::testing
