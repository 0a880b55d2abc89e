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

// Writes text to standard output (path empty) or creates path new and writes it there,
// then each of the files, new. An existing file, or one name given twice, is refused
// before anything is written (UsageError); a failure to create, write or close is
// reported on stderr, the partial file removed, and 1 returned; 0 on success.
int WriteOutput(const std::string& text, const std::string& path,
                const std::vector<OutputFile>& files = {});

}  // namespace tarvone
