// The entries of a folder but . and .., sorted: what a test compares a folder against.
// Header-only, so the fuzz targets use it without the test support library.
#pragma once

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvone::testing {

inline std::vector<std::string> DirectoryEntries(const std::string& folder = ".") {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tarvone::testing
