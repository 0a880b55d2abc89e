// Reads a whole input into memory with a bound: a regular file, or standard input named
// "-". Anything else (a directory, a device such as /dev/zero, a FIFO) is refused before a
// byte is read, and so is a file longer than the limit; standard input is read only up to
// one byte past the limit.
#pragma once

#include <cstddef>
#include <string>

namespace tarvone {

struct BoundedRead {
  enum class Status {
    Read,
    NotRegular,  // not a regular file (and not standard input)
    TooLarge,    // longer than the limit
    Failed,      // open or read failed: see error
  };
  Status status = Status::Read;
  int error = 0;  // errno for Failed
};

BoundedRead ReadBoundedInput(const std::string& path, std::size_t limit, std::string& text);

}  // namespace tarvone
