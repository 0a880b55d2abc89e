#include "design_cli/output_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "design_cli/usage_error.h"
#include "platform/posix_services.h"

namespace tarvone {

namespace {

int Report(const std::string& what, int error) {
  std::fprintf(stderr, "tarvone: %s: %s\n", what.c_str(), std::strerror(error));
  return 1;
}

}  // namespace

int WriteOutput(const std::string& text, const std::string& path) {
  if (path.empty()) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
      return Report("cannot write standard output", errno != 0 ? errno : EIO);
    }
    return 0;
  }
  FileHandle handle = -1;
  if (const int error = CreateExclusive(path, handle); error != 0) {
    if (error == EEXIST) {
      throw UsageError{"--output " + path + " exists; it is never replaced (give a new name)"};
    }
    return Report("cannot create " + path, error);
  }
  int error = WriteAll(handle, text.data(), text.size());
  const int closeError = CloseHandle(handle);
  if (error == 0) error = closeError;
  if (error != 0) {
    RemovePath(path);
    return Report("cannot write " + path + " (nothing kept)", error);
  }
  return 0;
}

}  // namespace tarvone
