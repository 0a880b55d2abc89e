/*
 * Reads a file in chunks of up to 64 KiB and reports it as read, too large or failed, keeping the
 * text only when all of it was read.
 */
#include "design_cli/bounded_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace tarvone {

BoundedFile ReadFileUpTo(const std::string& path, std::size_t cap) {
  BoundedFile file;
  // Cleared so that an error left by an earlier call is not reported for this file.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.error = errno != 0 ? std::strerror(errno) : "cannot open it";
    return file;
  }
  constexpr std::size_t kChunk = 64 * 1024;
  char chunk[kChunk];
  while (file.text.size() <= cap) {
    // With a cap of 10 at most 11 bytes are read, and the eleventh proves the file too long.
    const std::size_t want = std::min(kChunk, cap + 1 - file.text.size());
    in.read(chunk, static_cast<std::streamsize>(want));
    file.text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // A short last read sets both eofbit and failbit, so the end has to be tested before failure.
    if (in.eof()) break;
    if (!in) {
      file.error = errno != 0 ? std::strerror(errno) : "a read failed";
      file.text.clear();
      return file;
    }
  }
  if (file.text.size() > cap) {
    file.tooLarge = true;
    file.text.clear();
    return file;
  }
  file.read = true;
  return file;
}

}  // namespace tarvone
