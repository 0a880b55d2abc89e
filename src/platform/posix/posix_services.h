// The date, the kernel version and the current directory's files, from POSIX; both hosts
// use these.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace tarvone {

// SOURCE_DATE_EPOCH (the reproducible-builds convention): seconds since 1970 UTC as a
// decimal whole number; date becomes its day in UTC when it is valid.
enum class SourceDate { Unset, Valid, Malformed };
SourceDate SourceDateEpoch(CalendarDate& date);
// The day SOURCE_DATE_EPOCH gives when it is set and valid, else today's local date.
CalendarDate LocalDate();
// The running kernel's release as major.minor (uname), standing in for the DOS version.
OsVersion KernelVersion();

int ListRegularFiles(std::vector<std::string>& names);

}  // namespace tarvone
