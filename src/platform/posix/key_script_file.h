// Key script files for the command line: a regular file or standard input ("-"), no
// longer than the key-script limit, read whole.
#pragma once

#include <string>

namespace tarvone {

// "" once read; else why not, naming the file with control bytes escaped.
std::string ReadKeyScriptFile(const std::string& path, std::string& text);

}  // namespace tarvone
