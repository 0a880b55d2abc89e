// A command line that cannot be carried out as given: the message names the option, the
// value and why; the program says so on stderr and ends with exit status 2, writing
// nothing.
#pragma once

#include <string>

namespace tarvone {

struct UsageError {
  std::string message;
};

}  // namespace tarvone
