// The date, the kernel version and the current directory's files, from POSIX; both hosts
// use these.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace tarvone {

CalendarDate LocalDate();
// The running kernel's release as major.minor (uname), standing in for the DOS version.
OsVersion KernelVersion();

int ListRegularFiles(std::vector<std::string>& names);

}  // namespace tarvone
