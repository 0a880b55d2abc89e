// Where a subcommand's output goes: standard output, or a new file that is never put in
// place of an existing one.
#pragma once

#include <string>

namespace tarvone {

// Writes text to standard output (path empty) or creates path new and writes it there.
// An existing file is refused (UsageError, nothing written); a failure to create, write
// or close is reported on stderr, the partial file removed, and 1 returned; 0 on success.
int WriteOutput(const std::string& text, const std::string& path);

}  // namespace tarvone
