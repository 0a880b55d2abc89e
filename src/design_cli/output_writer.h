// Where a subcommand's output goes: standard output, or a new file that is never put in
// place of an existing one; and the further files an option asks for (a template).
#pragma once

#include <string>
#include <vector>

namespace tarvone {

// A further file of a subcommand's output, made in memory before anything is written.
struct OutputFile {
  std::string option;  // the option that named it, for messages: "--template"
  std::string path;
  std::string bytes;
};

// Writes text to standard output (path empty) or to path, a new file, and each of the
// files, new: all or none. An existing file, or two names that reach one file, are
// refused before anything is written (UsageError); every file is then written whole
// beside its name before any is linked into place, and a failure to create, write,
// close or link one is reported on stderr with every temporary and every file this run
// placed removed, and 1 returned; 0 on success.
int WriteOutput(const std::string& text, const std::string& path,
                const std::vector<OutputFile>& files = {});

}  // namespace tarvone
