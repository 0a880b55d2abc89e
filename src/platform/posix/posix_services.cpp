/*
 * Answers from the system what day it is, which kernel runs and which files the current directory
 * holds. LocalDate consults ReadSourceDateEpoch first and turns to the clock unless that value is
 * valid; both convert their broken-down time through DateOf.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "os/os_services.h"

namespace tarvone {

namespace {

CalendarDate DateOf(const std::tm& t) {
  CalendarDate date;
  // tm_mon counts from 0 and tm_year from 1900: March 2024 arrives as 2 and 124.
  date.year = t.tm_year + 1900;
  date.month = t.tm_mon + 1;
  date.day = t.tm_mday;
  date.weekday = t.tm_wday;
  return date;
}

}  // namespace

SourceDateEpochValue ReadSourceDateEpoch() {
  SourceDateEpochValue epoch;
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (text == nullptr || *text == '\0') return epoch;
  epoch.text = text;
  epoch.state = SourceDate::Malformed;
  // A decimal whole number of seconds and nothing else, as the convention asks.
  long long seconds = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    // Tested before multiplying, so no length of digits can overflow: 25340230079 still passes,
    // and a final 9 makes it 253402300799.
    if (*p < '0' || *p > '9' || seconds > 253402300799LL / 10) return epoch;
    seconds = seconds * 10 + (*p - '0');
  }
  if (seconds > 253402300799LL) return epoch;  // past 31/12/9999
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (gmtime_r(&when, &utc) == nullptr) return epoch;
  epoch.state = SourceDate::Valid;
  epoch.seconds = seconds;
  epoch.date = DateOf(utc);
  return epoch;
}

CalendarDate LocalDate() {
  const SourceDateEpochValue epoch = ReadSourceDateEpoch();
  if (epoch.state == SourceDate::Valid) return epoch.date;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateOf(local);
}

OsVersion KernelVersion() {
  OsVersion version;
  utsname name{};
  if (uname(&name) != 0) return version;
  char* rest = nullptr;
  version.major = static_cast<unsigned>(std::strtoul(name.release, &rest, 10));
  // strtoul stops at the first non-digit, so "6.8.0-45" gives 6, leaves rest at the dot, and then
  // gives 8.
  if (rest != nullptr && *rest == '.') {
    version.minor = static_cast<unsigned>(std::strtoul(rest + 1, nullptr, 10));
  }
  return version;
}

int ListRegularFiles(std::vector<std::string>& names) {
  names.clear();
  DIR* dir = opendir(".");
  if (dir == nullptr) return errno != 0 ? errno : EIO;
  // readdir returns null both at the end and on an error; only errno tells them apart.
  errno = 0;
  while (dirent* entry = readdir(dir)) {
    struct stat info {};
    if (stat(entry->d_name, &info) == 0 && S_ISREG(info.st_mode)) {
      names.emplace_back(entry->d_name);
    }
    // A failed stat, as on a dangling link, sets errno, which would otherwise pass for a readdir
    // error.
    errno = 0;
  }
  const int error = errno;
  closedir(dir);
  return error;
}

}  // namespace tarvone
