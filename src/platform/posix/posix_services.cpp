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

}  // namespace tarvone
