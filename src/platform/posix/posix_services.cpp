#include "platform/posix/posix_services.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace tarvone {

CalendarDate LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  CalendarDate date;
  date.year = local.tm_year + 1900;
  date.month = local.tm_mon + 1;
  date.day = local.tm_mday;
  date.weekday = local.tm_wday;
  return date;
}

OsVersion KernelVersion() {
  OsVersion version;
  utsname name{};
  if (uname(&name) != 0) return version;
  char* rest = nullptr;
  version.major = static_cast<unsigned>(std::strtoul(name.release, &rest, 10));
  if (rest != nullptr && *rest == '.') {
    version.minor = static_cast<unsigned>(std::strtoul(rest + 1, nullptr, 10));
  }
  return version;
}

int ListRegularFiles(std::vector<std::string>& names) {
  names.clear();
  DIR* dir = opendir(".");
  if (dir == nullptr) return errno != 0 ? errno : EIO;
  errno = 0;
  while (dirent* entry = readdir(dir)) {
    struct stat info {};
    if (stat(entry->d_name, &info) == 0 && S_ISREG(info.st_mode)) {
      names.emplace_back(entry->d_name);
    }
    errno = 0;
  }
  const int error = errno;
  closedir(dir);
  return error;
}

int CreateExclusive(const std::string& name, FileHandle& handle) {
  handle = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  return handle < 0 ? errno : 0;
}

int WriteAll(FileHandle handle, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(handle, p, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

int CloseHandle(FileHandle handle) {
  if (::fsync(handle) != 0 && errno != EINVAL && errno != EROFS) {
    const int error = errno;
    ::close(handle);
    return error;
  }
  return ::close(handle) != 0 ? errno : 0;
}

void RemovePath(const std::string& name) {
  ::unlink(name.c_str());
}

}  // namespace tarvone
