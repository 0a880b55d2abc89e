#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "design_cli/pattern_source.h"

namespace tarvone {

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;
// A pipe or a terminal that stays silent this long is refused rather than waited for.
constexpr int kQuietMs = 10000;

std::string TooLarge() {
  return "is larger than 4 MB, not a pattern table";
}

// Up to one byte past the cap, from a descriptor opened without blocking: a pipe's writer
// may be slow (each wait is bounded) and a device may never end (the cap ends it).
std::string ReadBounded(int fd, bool regular, PatternSource& source) {
  static char chunk[kChunk];
  for (;;) {
    const std::size_t want = std::min(kChunk, kLargestPatternBytes + 1 - source.text.size());
    const ssize_t got = ::read(fd, chunk, want);
    if (got > 0) {
      source.text.append(chunk, static_cast<std::size_t>(got));
      if (source.text.size() > kLargestPatternBytes) return TooLarge();
      continue;
    }
    if (got == 0) return "";
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && !regular) {
      pollfd wait{fd, POLLIN, 0};
      const int ready = ::poll(&wait, 1, kQuietMs);
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0) return "sent nothing for 10 s; a pattern is read from a file";
      if (ready > 0) continue;
    }
    return std::string("cannot be read: ") + std::strerror(errno);
  }
}

}  // namespace

PatternSource ReadPatternSource(const std::string& name) {
  PatternSource source;
  // O_NONBLOCK: a FIFO is opened without waiting for a writer; one with none reads as
  // ended at once. O_NOCTTY: a terminal named does not become the program's.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    source.refusal = "cannot read " + name + ": " + std::strerror(errno);
    return source;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    source.refusal = "cannot read " + name + ": " + std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    source.refusal = "is a directory, not a pattern table";
  } else if (S_ISREG(info.st_mode) &&
             static_cast<std::size_t>(info.st_size) > kLargestPatternBytes) {
    source.refusal = TooLarge();
  } else {
    // A regular file is read to its end or the cap (one in /proc tells no size); anything
    // else (a pipe, a FIFO, a device) to the cap.
    source.refusal = ReadBounded(fd, S_ISREG(info.st_mode), source);
    if (source.refusal.empty() && source.text.empty() && S_ISFIFO(info.st_mode)) {
      source.refusal = "is a pipe that nothing was written to";
    }
  }
  ::close(fd);
  if (!source.refusal.empty() && source.refusal.rfind("cannot read ", 0) != 0) {
    source.refusal = name + " " + source.refusal;
  }
  if (!source.refusal.empty()) {
    source.text.clear();
    source.text.shrink_to_fit();
  }
  return source;
}

void KeepPatternFile(const std::string&, std::string) {}

}  // namespace tarvone
