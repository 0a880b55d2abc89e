#include "os/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/directory_entries.h"

namespace tarvone {
namespace {

// A fresh directory per test, removed with everything in it.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tarvone-atomic-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    for (const std::string& name : Names()) {
      const std::string path = In(name);
      if (unlink(path.c_str()) != 0) rmdir(path.c_str());
    }
    rmdir(dir_.c_str());
  }

  std::string In(const std::string& name) const { return dir_ + "/" + name; }

  std::vector<std::string> Names() const { return testing::DirectoryEntries(dir_); }

  // Names of temporaries left behind: the writer's are hidden and end in .tmp.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> left;
    for (const std::string& name : Names()) {
      if (name[0] == '.' && name.size() > 4 && name.ends_with(".tmp")) left.push_back(name);
    }
    return left;
  }

  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Make(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static mode_t Mode(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
  }

  std::string dir_;
};

TEST_F(AtomicFileTest, NewNameAppearsWholeWithTheUmaskModeAndNoTemporary) {
  const mode_t old = umask(022);
  const std::string path = In("PDA1_296.1");
  const std::string text(100000, 'x');  // more than one write of a pipe-sized buffer
  EXPECT_EQ(WriteWholeFile(path, text, Placement::NewName), 0);
  umask(old);
  EXPECT_EQ(Bytes(path), text);
  EXPECT_EQ(Mode(path) & 0777, 0644u);
  EXPECT_EQ(Names(), std::vector<std::string>{"PDA1_296.1"});
}

TEST_F(AtomicFileTest, TheTemporaryIsHiddenBesideTheNameUntilCommitted) {
  AtomicFile file;
  ASSERT_EQ(file.Open(In("shot.png")), 0);
  EXPECT_EQ(DirectoryOf(file.TemporaryPath()), dir_);
  ASSERT_EQ(Leftovers().size(), 1u);
  EXPECT_TRUE(Leftovers()[0].starts_with(".shot.png."));
  EXPECT_EQ(Mode(In("shot.png")), 0u);  // nothing under the name before the commit
  EXPECT_EQ(file.Write("abc", 3), 0);
  EXPECT_EQ(file.Commit(In("shot.png"), Placement::Replace), 0);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(Bytes(In("shot.png")), "abc");
  EXPECT_TRUE(Leftovers().empty());
}

// Anything already under the name stops a new-name commit, and stays as it was; the
// temporary is kept closed so another name can be tried.
TEST_F(AtomicFileTest, NewNameNeverReplacesAnyKindOfEntry) {
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"regular file", [](const std::string& p) { Make(p, "old results"); }},
      {"directory", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }},
      {"dangling symlink",
       [](const std::string& p) { ASSERT_EQ(symlink("/nonexistent/x", p.c_str()), 0); }},
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    const std::string taken = In("PDA1_296.2");
    c.make(taken);
    const mode_t before = Mode(taken);
    AtomicFile file;
    ASSERT_EQ(file.Open(taken, Placement::NewName), 0);
    file.Write(std::string_view("new results"));
    EXPECT_EQ(file.Commit(taken, Placement::NewName), EEXIST);
    EXPECT_EQ(Mode(taken), before);
    if (S_ISREG(before)) {
      EXPECT_EQ(Bytes(taken), "old results");
    }
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Commit(In("PDA1_296.3"), Placement::NewName), 0);
    EXPECT_EQ(Bytes(In("PDA1_296.3")), "new results");
    EXPECT_TRUE(Leftovers().empty());
  }
}

TEST_F(AtomicFileTest, ReplaceSwapsTheWholeFileAndKeepsItsPermissions) {
  const std::string path = In("menu.txt");
  Make(path, "the old screen, longer than the new one");
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  EXPECT_EQ(WriteWholeFile(path, "new", Placement::Replace), 0);
  EXPECT_EQ(Bytes(path), "new");
  EXPECT_EQ(Mode(path) & 07777, 0600u);
  EXPECT_EQ(Names().size(), 1u);
}

// The failures a user meets: each returns its errno, removes the temporary and leaves the
// old file as it was.
TEST_F(AtomicFileTest, FailuresRemoveTheTemporaryAndKeepTheOldFile) {
  const std::string old = In("old.txt");
  Make(old, "good old text");
  EXPECT_EQ(WriteWholeFile(In("no/such/dir/f.txt"), "x", Placement::Replace), ENOENT);
  ASSERT_EQ(mkdir(In("sub").c_str(), 0755), 0);
  EXPECT_EQ(WriteWholeFile(In("sub"), "x", Placement::Replace), EISDIR);
  EXPECT_EQ(WriteWholeFile(In(std::string(300, 'n')), "x", Placement::Replace), ENAMETOOLONG);
  EXPECT_EQ(Bytes(old), "good old text");
  EXPECT_TRUE(Leftovers().empty());
  rmdir(In("sub").c_str());
}

// A file-size limit, as prlimit --fsize sets it: with SIGXFSZ ignored the write fails
// with EFBIG part way through, and nothing of the new text reaches the name.
TEST_F(AtomicFileTest, AWriteErrorPartWayIsReturnedByCommit) {
  const std::string path = In("big.txt");
  Make(path, "good old text");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  AtomicFile file;
  const int openError = file.Open(path);
  const std::string chunk(600, 'y');
  const int first = file.Write(chunk);
  const int second = file.Write(chunk);
  const int third = file.Write(chunk);
  const int commit = file.Commit(path, Placement::Replace);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(openError, 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, EFBIG);  // the first 400 bytes went in; the rest cannot
  EXPECT_EQ(third, EFBIG);   // the error sticks
  EXPECT_EQ(commit, EFBIG);
  EXPECT_EQ(Bytes(path), "good old text");
  EXPECT_TRUE(Leftovers().empty());
}

// /dev/stdout, /dev/null, a FIFO: a stream is written straight through; neither the device
// nor a link to it is replaced by a file.
TEST_F(AtomicFileTest, AStreamIsWrittenThroughNotReplaced) {
  ASSERT_EQ(symlink("/dev/null", In("to-null").c_str()), 0);
  EXPECT_EQ(WriteWholeFile(In("to-null"), "text", Placement::Replace), 0);
  EXPECT_TRUE(S_ISLNK(Mode(In("to-null"))));
  EXPECT_EQ(WriteWholeFile("/dev/null", "text", Placement::Replace), 0);
  EXPECT_TRUE(S_ISCHR(Mode("/dev/null")));
  EXPECT_EQ(Names(), std::vector<std::string>{"to-null"});
  // Never for a new name: that stays a refusal.
  EXPECT_EQ(WriteWholeFile(In("to-null"), "text", Placement::NewName), EEXIST);
  EXPECT_TRUE(Leftovers().empty());
}

// A replaced symlink stays a link and its target gets the bytes, a dangling one included;
// a FIFO nobody reads is refused at once rather than waited on.
TEST_F(AtomicFileTest, ASymlinkIsWrittenThroughAndAFifoNeverWaitedOn) {
  ASSERT_EQ(mkdir(In("real").c_str(), 0755), 0);
  Make(In("real/old.txt"), "old");
  ASSERT_EQ(symlink("real/old.txt", In("link").c_str()), 0);
  ASSERT_EQ(symlink("real/new.txt", In("dangling").c_str()), 0);
  EXPECT_EQ(WriteWholeFile(In("link"), "new", Placement::Replace), 0);
  EXPECT_EQ(WriteWholeFile(In("dangling"), "made", Placement::Replace), 0);
  EXPECT_TRUE(S_ISLNK(Mode(In("link"))));
  EXPECT_TRUE(S_ISLNK(Mode(In("dangling"))));
  EXPECT_EQ(Bytes(In("real/old.txt")), "new");
  EXPECT_EQ(Bytes(In("real/new.txt")), "made");
  ASSERT_EQ(mkfifo(In("fifo").c_str(), 0644), 0);
  EXPECT_EQ(WriteWholeFile(In("fifo"), "x", Placement::Replace), ENXIO);
  EXPECT_TRUE(S_ISFIFO(Mode(In("fifo"))));
  EXPECT_TRUE(Leftovers().empty());
  unlink(In("real/old.txt").c_str());
  unlink(In("real/new.txt").c_str());
}

// Several files: none is named until all are whole, and when one cannot be named the
// ones named before it are taken back.
TEST_F(AtomicFileTest, FilesCommittedTogetherLandAllOrNone) {
  std::vector<PendingFile> files(2);
  files[0].path = In("report.txt");
  files[1].path = In("template.svg");
  for (PendingFile& pending : files) {
    ASSERT_EQ(pending.file.Open(pending.path, Placement::NewName), 0);
    pending.file.Write("bytes");
  }
  Make(In("template.svg"), "taken meanwhile");
  std::size_t failed = 9;
  EXPECT_EQ(CommitTogether(files, failed), EEXIST);
  EXPECT_EQ(failed, 1u);
  EXPECT_EQ(Names(), std::vector<std::string>{"template.svg"});
  EXPECT_EQ(Bytes(In("template.svg")), "taken meanwhile");

  std::vector<PendingFile> both(2);
  both[0].path = In("a.txt");
  both[1].path = In("b.txt");
  for (PendingFile& pending : both) {
    ASSERT_EQ(pending.file.Open(pending.path, Placement::NewName), 0);
    pending.file.Write(pending.path);
  }
  EXPECT_EQ(CommitTogether(both, failed), 0);
  EXPECT_EQ(Bytes(In("a.txt")), In("a.txt"));
  EXPECT_EQ(Bytes(In("b.txt")), In("b.txt"));
  EXPECT_TRUE(Leftovers().empty());
}

// Two spellings of one file reach it; a device named twice is no clash.
TEST_F(AtomicFileTest, NamesThatReachOneFile) {
  ASSERT_EQ(mkdir(In("sub").c_str(), 0755), 0);
  ASSERT_EQ(symlink(".", In("here").c_str()), 0);
  Make(In("old.txt"), "x");
  ASSERT_EQ(symlink("old.txt", In("to-old").c_str()), 0);
  const std::pair<std::string, std::string> same[] = {
      {In("new.svg"), In("sub/../new.svg")},
      {In("new.svg"), In("here/new.svg")},
      {In("old.txt"), In("to-old")},
  };
  for (const auto& [a, b] : same) EXPECT_TRUE(NamesOneFile(a, b)) << a << " " << b;
  EXPECT_FALSE(NamesOneFile(In("new.svg"), In("sub/new.svg")));
  EXPECT_FALSE(NamesOneFile("/dev/null", "/dev/null"));
  rmdir(In("sub").c_str());
}

TEST_F(AtomicFileTest, AFileNeverCommittedLeavesNothing) {
  {
    AtomicFile file;
    ASSERT_EQ(file.Open(In("abandoned.png")), 0);
    file.Write("partial", 7);
  }
  AtomicFile kept;
  ASSERT_EQ(kept.Open(In("discarded.png")), 0);
  kept.Discard();
  EXPECT_EQ(kept.Commit(In("discarded.png"), Placement::Replace), EBADF);
  EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFileTest, ADirectoryWithoutWriteRightsIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "SKIPPED: root writes into any directory";
  ASSERT_EQ(mkdir(In("ro").c_str(), 0555), 0);
  EXPECT_EQ(WriteWholeFile(In("ro/f.txt"), "x", Placement::NewName), EACCES);
  rmdir(In("ro").c_str());
}

TEST(DirectoryOfTest, GivesTheFolderOpenTakes) {
  const std::pair<const char*, const char*> cases[] = {
      {"PDA1_296.1", "."},  {"./a.png", "."},           {"/a.png", "/"},
      {"out/a.png", "out"}, {"/tmp/x/a.png", "/tmp/x"},
  };
  for (const auto& [path, dir] : cases) EXPECT_EQ(DirectoryOf(path), dir) << path;
}

}  // namespace
}  // namespace tarvone
