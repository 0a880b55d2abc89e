#include "os/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tarvone {

namespace {

constexpr std::size_t kChunk = 1u << 16;

BoundedRead Failed(int error) {
  return BoundedRead{BoundedRead::Status::Failed, error};
}

// Reads until the end or one byte past the limit, through a chunk buffer so that text,
// reserved to the file's size, never grows past it.
BoundedRead ReadUpTo(int fd, std::size_t limit, std::string& text) {
  static char chunk[kChunk];
  for (;;) {
    const std::size_t want = std::min(kChunk, limit + 1 - text.size());
    const ssize_t got = ::read(fd, chunk, want);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      text.clear();
      return Failed(error);
    }
    if (got == 0) return BoundedRead{};
    text.append(chunk, static_cast<std::size_t>(got));
    if (text.size() > limit) {
      text.clear();
      text.shrink_to_fit();
      return BoundedRead{BoundedRead::Status::TooLarge, 0};
    }
  }
}

}  // namespace

BoundedRead ReadBoundedInput(const std::string& path, std::size_t limit, std::string& text) {
  text.clear();
  if (path == "-") return ReadUpTo(STDIN_FILENO, limit, text);
  // O_NONBLOCK: opening a FIFO must not wait for a writer before it is refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Failed(errno);
  struct stat info {};
  BoundedRead result;
  if (::fstat(fd, &info) != 0) {
    result = Failed(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.status = BoundedRead::Status::NotRegular;
  } else if (static_cast<std::size_t>(info.st_size) > limit) {
    result.status = BoundedRead::Status::TooLarge;
  } else {
    text.reserve(static_cast<std::size_t>(info.st_size));
    result = ReadUpTo(fd, limit, text);  // a file that grows meanwhile is still bounded
  }
  ::close(fd);
  return result;
}

}  // namespace tarvone
