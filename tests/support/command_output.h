// What a shell command prints on standard output, for tests that ask the system's own
// tools (pdfinfo, pdftoppm, pdffonts) about a file.
#pragma once

#include <cstdio>
#include <string>

namespace tarvone::testing {

inline std::string OutputOf(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

}  // namespace tarvone::testing
