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
// A name that stands for a stream rather than a file (a terminal, /dev/stdout, /dev/null,
// a FIFO: a character device, a FIFO or a socket, after following symlinks) cannot be
// replaced; with Placement::Replace the bytes are written straight to it, as a shell's
// redirection would, and the device node or link is left as it is.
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

  // Flushes and closes the temporary (once; later calls return the same result), then
  // gives it the name `path`, which must be in the directory given to Open. On success
  // the temporary's own name is gone. On EEXIST with NewName the closed temporary is
  // kept for another try; on every other failure it is removed.
  int Commit(const std::string& path, Placement placement);
  // Removes the temporary (if any); safe to call at any time.
  void Discard();

  bool IsOpen() const { return !tempPath_.empty() || direct_; }
  // The temporary's path while one exists, for tests and messages.
  const std::string& TemporaryPath() const { return tempPath_; }

 private:
  int Finish();

  int fd_ = -1;
  bool direct_ = false;  // writing straight to a stream
  std::string tempPath_;
  std::string directory_;
  int writeError_ = 0;
  bool finished_ = false;
  int finishError_ = 0;
};

// Open, one Write and Commit in one call.
int WriteWholeFile(const std::string& path, std::string_view bytes, Placement placement);

// The directory part of a path as open(2) takes it: "." for a bare name, "/" for "/x".
std::string DirectoryOf(const std::string& path);

}  // namespace tarvone
