#include "design_cli/output_writer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "options/usage_error.h"
#include "platform/posix/atomic_file.h"

namespace tarvone {

namespace {

std::string Exists(const std::string& option, const std::string& path) {
  return option + " " + path + " exists; it is never replaced (give a new name)";
}

// Written whole beside the name, then linked into place: never over an existing file,
// and on any error nothing is left behind.
int WriteNewFile(const std::string& option, const std::string& path, const std::string& bytes) {
  const int error = WriteWholeFile(path, bytes, Placement::NewName);
  if (error == EEXIST) throw UsageError{Exists(option, path)};
  if (error != 0) {
    std::fprintf(stderr, "tarvone: cannot write %s: %s (nothing written)\n", path.c_str(),
                 std::strerror(error));
    return 1;
  }
  return 0;
}

}  // namespace

int WriteOutput(const std::string& text, const std::string& path,
                const std::vector<OutputFile>& files) {
  // Every name checked first, so that a refusal leaves nothing written.
  struct stat entry;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (lstat(files[i].path.c_str(), &entry) == 0)
      throw UsageError{Exists(files[i].option, files[i].path)};
    if (files[i].path == path) {
      throw UsageError{files[i].option + " " + path + " is also the --output file"};
    }
  }
  if (!path.empty() && !files.empty() && lstat(path.c_str(), &entry) == 0) {
    throw UsageError{Exists("--output", path)};
  }
  if (path.empty()) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
      std::fprintf(stderr, "tarvone: cannot write standard output: %s\n",
                   std::strerror(errno != 0 ? errno : EIO));
      return 1;
    }
  } else if (const int status = WriteNewFile("--output", path, text); status != 0) {
    return status;
  }
  for (const OutputFile& file : files) {
    if (const int status = WriteNewFile(file.option, file.path, file.bytes); status != 0) {
      return status;
    }
  }
  return 0;
}

}  // namespace tarvone
