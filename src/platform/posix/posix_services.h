// The date, the kernel version, the current directory and new files, from POSIX; both
// hosts use these.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace tarvone {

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
