// A file the user names, read whole into memory up to a cap: a regular file, a pipe or a
// device alike (nothing is asked of its size; reading stops one byte past the cap), on
// every host the subcommands run on.
#pragma once

#include <cstddef>
#include <string>

namespace tarvone {

struct BoundedFile {
  bool read = false;      // the whole file is in text
  bool tooLarge = false;  // longer than the cap
  std::string error;      // else why it could not be read
  std::string text;
};

BoundedFile ReadFileUpTo(const std::string& path, std::size_t cap);

}  // namespace tarvone
