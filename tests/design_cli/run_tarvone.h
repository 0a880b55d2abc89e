// The real executable, run as a user would: its arguments, a working folder of its own,
// SOURCE_DATE_EPOCH, and what it wrote on stdout and stderr with its exit status.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/directory_entries.h"

namespace tarvone::testing {

// 2026-01-01 00:00:00 UTC, a Thursday.
inline const std::string kTestEpoch = "1767225600";

struct RunOptions {
  std::string directory;                     // where it runs; empty: a fresh scratch folder
  std::string sourceDateEpoch = kTestEpoch;  // empty: unset
  long fileSizeLimit = -1;                   // RLIMIT_FSIZE in bytes, -1 for none
};

struct RunResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

RunResult RunTarvone(const std::vector<std::string>& args, const RunOptions& options = {});

// A new empty folder under /tmp, removed with everything in it by RemoveFolder.
std::string MakeScratchFolder();
void RemoveFolder(const std::string& path);
std::string ReadWholeFile(const std::string& path);

// A test that runs the program in a scratch folder of its own, removed after it.
class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = MakeScratchFolder(); }
  void TearDown() override { RemoveFolder(folder_); }
  RunResult Run(const std::vector<std::string>& args, long fileSizeLimit = -1) {
    RunOptions options;
    options.directory = folder_;
    options.fileSizeLimit = fileSizeLimit;
    return RunTarvone(args, options);
  }
  // A usage error that names `names`, prints nothing and leaves the folder holding only
  // `entries`.
  void ExpectRefused(const std::vector<std::string>& args, const std::string& names,
                     const std::vector<std::string>& entries = {}) {
    SCOPED_TRACE(names);
    const RunResult run = Run(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(names), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(DirectoryEntries(folder_), entries);
  }
  std::string folder_;
};

// The words with more after them.
inline std::vector<std::string> With(std::vector<std::string> args,
                                     const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

}  // namespace tarvone::testing
