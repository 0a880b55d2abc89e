/*
 * Looks for a readable file relative to the running executable's directory, first at the installed
 * place and then beside the executable, so the current directory does not matter.
 */
#include "os/program_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tarvone {

std::string ProgramFile(const std::string& installedFromBin, const std::string& name,
                        std::string& error) {
  std::error_code failed;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) {
    error = "cannot find the running program: " + failed.message();
    return {};
  }
  const std::filesystem::path bin = self.parent_path();
  // Folds ".." by text alone: /opt/t/bin with "../share" and "x" becomes /opt/t/share/x.
  const std::filesystem::path installed = (bin / installedFromBin / name).lexically_normal();
  for (const std::filesystem::path& candidate : {installed, bin / name}) {
    if (access(candidate.c_str(), R_OK) == 0) return candidate.string();
  }
  error = installed.string() + ": " + std::strerror(ENOENT);
  return {};
}

}  // namespace tarvone
