// The date, the kernel version, the current directory and new files, from POSIX; both
// hosts use these.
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
// O_CREAT | O_EXCL: an existing file is never replaced.
int CreateExclusive(const std::string& name, FileHandle& handle);
int WriteAll(FileHandle handle, const void* data, std::size_t size);
int CloseHandle(FileHandle handle);
void RemovePath(const std::string& name);

}  // namespace tarvone
