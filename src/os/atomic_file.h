// Whole files or nothing. Every file the program writes is first written to a temporary
// file in the directory it will live in (".NAME.XXXXXX.tmp", hidden, so listings and the
// results numbering never see it), flushed to the disk and closed, and only then given
// its name:
//
//   - Placement::NewName links it with link(2): an existing name, of any kind (file,
//     directory, symlink, FIFO), is never replaced and the commit fails with EEXIST. The
//     closed temporary stays, so the caller may try another name (the results file
//     tries the next number).
//   - Placement::Replace renames it with rename(2) over the name: a reader sees the old
//     file or the new one, never a part. A replaced regular file keeps its permission
//     bits.
//
// With Placement::Replace a symlink is followed to its target, which is replaced and the
// link kept, as an editor's save would. A name that stands for a stream rather than a
// file (a terminal, /dev/stdout, /dev/null, a FIFO: a character device, a FIFO or a
// socket, after following symlinks) cannot be replaced; with Placement::Replace the bytes
// are written straight to it, as a shell's redirection would, and the device node or
// link is left as it is. Nothing waits for a reader: a FIFO that nobody has open for
// reading is refused with ENXIO, and a full stream is waited on only until an ending
// signal arrives (then EINTR).
//
// A temporary is registered with the signal handlers while it exists, so a run that a
// signal ends at once (the one-shot commands) removes it on the way out.
//
// On every failure the temporary is removed and whatever stood under the name is
// untouched. Errors are errno values (0 = success); a write error is kept and returned by
// Commit, so a writer that streams through a callback (libpng, cairo) need not carry it.
//
//   AtomicFile file;
//   if (int e = file.Open(path); e != 0) return e;
//   file.Write(data, size);                      // as often as needed
//   return file.Commit(path, Placement::Replace);  // or WriteWholeFile(path, bytes, ...)
//
// The destructor removes a temporary that was never committed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvone {

enum class Placement {
  NewName,  // link(2): never replaces; EEXIST when the name is taken
  Replace,  // rename(2): replaces atomically
};

class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // A move hands the temporary over; the old owner holds none.
  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&& other) noexcept;
  ~AtomicFile();

  // Creates the temporary in the directory of `path` (only the directory part is used,
  // so the name itself may be decided later); for Replace, opens a stream named by path
  // for writing straight to it.
  int Open(const std::string& path, Placement placement = Placement::Replace);
  // Appends bytes; after the first error, writes nothing and returns that error.
  int Write(const void* data, std::size_t size);
  int Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
  // The first write error, or 0.
  int WriteError() const { return writeError_; }

  // Flushes and closes the temporary without naming it (once; later calls return the same
  // result): the step that meets a full disk, for a caller that names several files only
  // once all are whole.
  int Seal();
  // Seals the temporary, then gives it the name `path`, which must be in the directory
  // given to Open (for Replace, the name given to Open). On success
  // the temporary's own name is gone. On EEXIST with NewName the closed temporary is
  // kept for another try; on every other failure it is removed.
  int Commit(const std::string& path, Placement placement);
  // Removes the temporary (if any); safe to call at any time.
  void Discard();

  bool IsOpen() const { return !tempPath_.empty() || direct_; }
  // The temporary's path while one exists, for tests and messages.
  const std::string& TemporaryPath() const { return tempPath_; }

 private:
  int fd_ = -1;
  bool direct_ = false;  // writing straight to a stream
  std::string tempPath_;
  std::string directory_;
  std::string replaced_;  // for Replace, the name Open resolved: a symlink's target
  int slot_ = -1;         // the temporary's place in the signal handlers' list
  int writeError_ = 0;
  bool finished_ = false;
  int finishError_ = 0;
};

// One of several files a run writes together.
struct PendingFile {
  std::string path;
  Placement placement = Placement::NewName;
  AtomicFile file;  // opened and written by the caller
};

// All or none: seals every file first (the step a full disk or a size limit fails), and
// only when all are whole gives them their names, one after another with the ending
// signals held. When one cannot be named, those already given a new name are removed
// again (a replaced file cannot be given back, so Replace is best named last). On any
// failure every temporary goes; failed is the index of the file that failed. 0, or the
// errno.
int CommitTogether(std::vector<PendingFile>& files, std::size_t& failed);

// Open, one Write and Commit in one call.
int WriteWholeFile(const std::string& path, std::string_view bytes, Placement placement);

// The directory part of a path as open(2) takes it: "." for a bare name, "/" for "/x".
std::string DirectoryOf(const std::string& path);

// The name a write reaches: path with its symlinks followed (a dangling one to the name
// it points at), up to the kernel's limit of links.
std::string WrittenThrough(const std::string& path);

// What two names must share to be the same file: the device and inode of an existing
// one, else its resolved directory and its name. Two spellings of one file ("x.svg",
// "./x.svg", a link to it) give the same text.
std::string FileReachedBy(const std::string& path);

// Whether two names reach one file that a write would replace (two spellings of one
// device, as /dev/null twice, are no clash: each write goes through to it).
bool NamesOneFile(const std::string& a, const std::string& b);

// Writes bytes to standard output and flushes it; 0, or the errno of the failure.
int WriteStandardOutput(std::string_view bytes);

// strerror's words, and for ENXIO from an output the reason a FIFO was refused.
std::string OutputErrorText(int error);

}  // namespace tarvone
