#include "platform/posix/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <utility>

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

}  // namespace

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
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno;
    fd_ = fd;
    direct_ = true;
    return 0;
  }
  directory_ = DirectoryOf(path);
  const std::string base = BaseNameOf(path).substr(0, kBaseNameKept);
  const std::size_t slash = path.find_last_of('/');
  const std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    std::string candidate = prefix + "." + base + "." + UniqueTag() + ".tmp";
    // 0666 less the umask, as any new file; O_NOFOLLOW so a planted link is not written
    // through.
    const int fd =
        ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      fd_ = fd;
      tempPath_ = std::move(candidate);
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
      return writeError_ = errno;
    }
    if (written == 0) return writeError_ = EIO;
    p += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

int AtomicFile::Finish() {
  if (finished_) return finishError_;
  finished_ = true;
  if (fd_ < 0) return finishError_ = EBADF;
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
  int error = writeError_;
  if (error == 0 && placement == Placement::Replace && fd_ >= 0) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      ::fchmod(fd_, old.st_mode & 0777);  // the permissions, not set-id bits
    }
  }
  if (error == 0) error = Finish();
  if (error != 0) {
    Discard();
    return error;
  }
  if (placement == Placement::Replace) {
    if (::rename(tempPath_.c_str(), path.c_str()) != 0) {
      error = errno;
      Discard();
      return error;
    }
  } else {
    if (::link(tempPath_.c_str(), path.c_str()) != 0) {
      error = errno;
      // File systems without hard links (FAT, some network ones): a rename that refuses
      // to replace gives the same guarantee.
#ifdef RENAME_NOREPLACE  // Linux; not in the C library of a WebAssembly build
      if (NoHardLinksHere(error)) {
        if (::renameat2(AT_FDCWD, tempPath_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) ==
            0) {
          tempPath_.clear();
          SyncDirectory(directory_);
          return 0;
        }
        if (errno == EEXIST) error = EEXIST;
      }
#endif
      if (error != EEXIST) Discard();
      return error;
    }
    ::unlink(tempPath_.c_str());
  }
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
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
  direct_ = false;
  finished_ = false;
  finishError_ = 0;
  writeError_ = 0;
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
