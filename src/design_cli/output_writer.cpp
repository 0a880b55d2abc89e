#include "design_cli/output_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "design_cli/usage_error.h"
#include "platform/posix/atomic_file.h"

namespace tarvone {

int WriteOutput(const std::string& text, const std::string& path) {
  if (path.empty()) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
      std::fprintf(stderr, "tarvone: cannot write standard output: %s\n",
                   std::strerror(errno != 0 ? errno : EIO));
      return 1;
    }
    return 0;
  }
  // Written whole beside the name, then linked into place: never over an existing file,
  // and on any error nothing is left behind.
  const int error = WriteWholeFile(path, text, Placement::NewName);
  if (error == EEXIST) {
    throw UsageError{"--output " + path + " exists; it is never replaced (give a new name)"};
  }
  if (error != 0) {
    std::fprintf(stderr, "tarvone: cannot write %s: %s (nothing written)\n", path.c_str(),
                 std::strerror(error));
    return 1;
  }
  return 0;
}

}  // namespace tarvone
