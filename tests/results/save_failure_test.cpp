#include <cerrno>
#include <string>
#include <vector>

#include "results/results_fixture.h"
#include "results/save_results.h"

namespace tarvone::testing {
namespace {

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

TEST_F(SaveFailureTest, F3OnAFullDiskKeepsTheSession) {
  host.faults.writeError = ENOSPC;
  host.faults.writeErrorAfterBytes = 300;
  // Dish screen, F3, then Esc back to the menu and on to the horn screen.
  EXPECT_FALSE(RunProgramWith("<Enter><F3><Esc><Down><Enter>"));
  EXPECT_EQ(ScreenId, ScreenKind::Horn);
  EXPECT_TRUE(DirectoryNames().empty());
  EXPECT_EQ(host.toneCount, 1);
}

}  // namespace
}  // namespace tarvone::testing
