#include "os/atomic_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/posix/signals.h"

namespace tarvone {

namespace {

// Room for the dot, the six-letter tag and ".tmp" within a 255-byte file name.
constexpr std::size_t kBaseNameKept = 200;
constexpr int kNameTries = 100;

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Six letters that differ between processes and between calls; O_EXCL settles any clash.
std::string UniqueTag() {
  static std::uint64_t counter = 0;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::uint64_t x =
      static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
      (static_cast<std::uint64_t>(getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15u);
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDu;
  x ^= x >> 33;
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string tag(6, 'a');
  for (char& c : tag) {
    c = kLetters[x % 62];
    x /= 62;
  }
  return tag;
}

// The name is on the disk only once its directory is: best effort, as some file systems
// cannot sync a directory.
void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

#ifdef RENAME_NOREPLACE
bool NoHardLinksHere(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}
#endif

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// Waits until fd takes more bytes; false when an ending signal arrived meanwhile.
bool WaitUntilWritable(int fd) {
  for (;;) {
    if (PendingTerminateSignal() != 0) return false;
    pollfd fds[2] = {{fd, POLLOUT, 0}, {SignalWakeupFd(), POLLIN, 0}};
    const int ready = ::poll(fds, fds[1].fd >= 0 ? 2 : 1, -1);
    if (ready < 0 && errno != EINTR) return true;  // the write that follows says why
    if (ready > 0 && (fds[1].revents & POLLIN) != 0) {
      // A break only wakes the waiters; the flag stays for the program to see.
      DrainSignalWakeups();
      continue;
    }
    if (ready > 0) return true;
  }
}

}  // namespace

std::string WrittenThrough(const std::string& path) {
  std::string name = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat entry {};
    if (::lstat(name.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return name;
    std::string target(static_cast<std::size_t>(entry.st_size > 0 ? entry.st_size : PATH_MAX),
                       '\0');
    const ssize_t length = ::readlink(name.c_str(), target.data(), target.size());
    if (length <= 0) return name;
    target.resize(static_cast<std::size_t>(length));
    if (target.front() != '/' && name.find('/') != std::string::npos) {
      target = DirectoryOf(name) + "/" + target;
    }
    name = std::move(target);
  }
  return name;  // a loop: open(2) then says ELOOP
}

std::string FileReachedBy(const std::string& path) {
  const std::string name = WrittenThrough(path);
  struct stat entry {};
  if (::stat(name.c_str(), &entry) == 0) {
    return "inode " + std::to_string(entry.st_dev) + ":" + std::to_string(entry.st_ino);
  }
  char* directory = ::realpath(DirectoryOf(name).c_str(), nullptr);
  if (directory == nullptr) return "name " + name;
  const std::size_t slash = name.find_last_of('/');
  std::string reached = "name " + std::string(directory) + "/" +
                        (slash == std::string::npos ? name : name.substr(slash + 1));
  std::free(directory);
  return reached;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept {
  *this = std::move(other);
}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
  if (this == &other) return *this;
  Discard();
  fd_ = std::exchange(other.fd_, -1);
  direct_ = std::exchange(other.direct_, false);
  tempPath_ = std::exchange(other.tempPath_, std::string());
  slot_ = std::exchange(other.slot_, -1);
  replaced_ = std::move(other.replaced_);
  directory_ = std::move(other.directory_);
  writeError_ = std::exchange(other.writeError_, 0);
  finished_ = std::exchange(other.finished_, false);
  finishError_ = std::exchange(other.finishError_, 0);
  return *this;
}

AtomicFile::~AtomicFile() {
  Discard();
}

int AtomicFile::Open(const std::string& path, Placement placement) {
  Discard();
  struct stat existing {};
  if (placement == Placement::Replace && ::stat(path.c_str(), &existing) == 0 &&
      (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode) || S_ISSOCK(existing.st_mode))) {
    // Never waits for a reader: a FIFO that nobody reads is refused (ENXIO) at once.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno;
    fd_ = fd;
    direct_ = true;
    return 0;
  }
  // A replaced symlink keeps being a link: the new file takes the place of its target,
  // as an editor's save does.
  const std::string name = placement == Placement::Replace ? WrittenThrough(path) : path;
  replaced_ = placement == Placement::Replace ? name : std::string();
  directory_ = DirectoryOf(name);
  const std::string base = BaseNameOf(name).substr(0, kBaseNameKept);
  const std::size_t slash = name.find_last_of('/');
  const std::string prefix = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    std::string candidate = prefix + "." + base + "." + UniqueTag() + ".tmp";
    // Created and registered for removal as one step: an ending signal either finds it
    // registered or finds nothing.
    const SignalsHeld held;
    // 0666 less the umask, as any new file; O_NOFOLLOW so a planted link is not written
    // through; O_NONBLOCK so that even a name that turned into a FIFO never waits.
    const int fd = ::open(candidate.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd >= 0) {
      fd_ = fd;
      tempPath_ = std::move(candidate);
      slot_ = RegisterTemporary(tempPath_.c_str());
      writeError_ = 0;
      finished_ = false;
      finishError_ = 0;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int AtomicFile::Write(const void* data, std::size_t size) {
  if (writeError_ != 0) return writeError_;
  if (fd_ < 0) return writeError_ = EBADF;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd_, p, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        // A stream that is full for now: wait for room, or for a signal that ends the run.
        if (!WaitUntilWritable(fd_)) return writeError_ = EINTR;
        continue;
      }
      return writeError_ = errno;
    }
    if (written == 0) return writeError_ = EIO;
    p += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

int AtomicFile::Seal() {
  if (writeError_ != 0) return writeError_;
  if (direct_) return 0;  // a stream is closed by Commit
  if (finished_) return finishError_;
  finished_ = true;
  if (fd_ < 0) return finishError_ = EBADF;
  struct stat old {};
  if (!replaced_.empty() && ::stat(replaced_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd_, old.st_mode & 0777);  // a replaced file's permissions, not set-id bits
  }
  int error = 0;
  // EINVAL: the file system keeps nothing to sync (some special ones); the data is there.
  if (::fsync(fd_) != 0 && errno != EINVAL) error = errno;
  // Linux closes the descriptor even when close reports EINTR.
  if (::close(fd_) != 0 && errno != EINTR && error == 0) error = errno;
  fd_ = -1;
  return finishError_ = error;
}

int AtomicFile::Commit(const std::string& path, Placement placement) {
  if (direct_) {
    int error = writeError_;
    if (::close(fd_) != 0 && errno != EINTR && error == 0) error = errno;
    fd_ = -1;
    direct_ = false;
    writeError_ = 0;
    return error;
  }
  if (tempPath_.empty()) return EBADF;
  // The name a Replace opened for: a symlink's target.
  const std::string& name =
      placement == Placement::Replace && !replaced_.empty() ? replaced_ : path;
  int error = Seal();
  if (error != 0) {
    Discard();
    return error;
  }
  const SignalsHeld held;  // named and released together
  if (placement == Placement::Replace) {
    if (::rename(tempPath_.c_str(), name.c_str()) != 0) {
      error = errno;
      Discard();
      return error;
    }
  } else if (::link(tempPath_.c_str(), name.c_str()) == 0) {
    ::unlink(tempPath_.c_str());
  } else {
    error = errno;
    // File systems without hard links (FAT, some network ones): a rename that refuses
    // to replace gives the same guarantee.
#ifdef RENAME_NOREPLACE  // Linux; not in the C library of a WebAssembly build
    if (NoHardLinksHere(error)) {
      if (::renameat2(AT_FDCWD, tempPath_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
        error = 0;
      } else if (errno == EEXIST) {
        error = EEXIST;
      }
    }
#endif
    if (error == EEXIST) return error;  // kept for another name
    if (error != 0) {
      Discard();
      return error;
    }
  }
  ReleaseTemporary(std::exchange(slot_, -1));
  tempPath_.clear();
  SyncDirectory(directory_);
  return 0;
}

void AtomicFile::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    const SignalsHeld held;
    ::unlink(tempPath_.c_str());
    ReleaseTemporary(std::exchange(slot_, -1));
    tempPath_.clear();
  }
  direct_ = false;
  finished_ = false;
  finishError_ = 0;
  writeError_ = 0;
}

bool NamesOneFile(const std::string& a, const std::string& b) {
  if (FileReachedBy(a) != FileReachedBy(b)) return false;
  struct stat entry {};
  return ::stat(a.c_str(), &entry) != 0 || S_ISREG(entry.st_mode) || S_ISDIR(entry.st_mode);
}

int WriteStandardOutput(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
      std::fflush(stdout) == 0) {
    return 0;
  }
  return errno != 0 ? errno : EIO;
}

int CommitTogether(std::vector<PendingFile>& files, std::size_t& failed) {
  auto discardAll = [&](std::size_t index, int error) {
    failed = index;
    for (PendingFile& pending : files) pending.file.Discard();
    return error;
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (const int error = files[i].file.Seal(); error != 0) return discardAll(i, error);
  }
  const SignalsHeld held;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const int error = files[i].file.Commit(files[i].path, files[i].placement);
    if (error == 0) continue;
    for (std::size_t j = 0; j < i; ++j) {
      if (files[j].placement == Placement::NewName) ::unlink(files[j].path.c_str());
    }
    return discardAll(i, error);
  }
  return 0;
}

std::string OutputErrorText(int error) {
  if (error == ENXIO) return "nothing is reading it (a FIFO is written only while it is read)";
  return std::strerror(error);
}

int WriteWholeFile(const std::string& path, std::string_view bytes, Placement placement) {
  AtomicFile file;
  if (const int error = file.Open(path, placement); error != 0) return error;
  file.Write(bytes);
  const int error = file.Commit(path, placement);
  file.Discard();  // a NewName clash leaves the temporary for another try; not here
  return error;
}

}  // namespace tarvone
