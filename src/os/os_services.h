// The date, the kernel version and the current directory's files, from POSIX; both hosts
// use these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

namespace tarvone {

// SOURCE_DATE_EPOCH (the reproducible-builds convention): seconds since 1970 UTC as a
// decimal whole number. The one place the program reads it; what follows from it is
// handed on as values.
enum class SourceDate { Unset, Valid, Malformed };
struct SourceDateEpochValue {
  SourceDate state = SourceDate::Unset;
  std::string text;          // as set, for a message when it is malformed
  std::int64_t seconds = 0;  // when valid
  CalendarDate date;         // when valid: the day in UTC
};
SourceDateEpochValue ReadSourceDateEpoch();
// The day SOURCE_DATE_EPOCH gives when it is set and valid, else today's local date.
CalendarDate LocalDate();
// The running kernel's release as major.minor (uname), standing in for the DOS version.
OsVersion KernelVersion();

int ListRegularFiles(std::vector<std::string>& names);

}  // namespace tarvone
