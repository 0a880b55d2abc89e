/*
 * Writes a subcommand's text and its further files so that the files appear together or not at
 * all. The names are gathered into one list and checked, then each file is opened and filled, then
 * sealed, then all are committed in one call. The lists named and pending run in step, so an index
 * into one finds the message text for the other.
 */
#include "design_cli/output_writer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/outside_text.h"
#include "options/usage_error.h"
#include "os/atomic_file.h"

namespace tarvone {

namespace {

std::string Exists(const std::string& option, const std::string& path) {
  return option + " " + path + " exists; it is never replaced (give a new name)";
}

}  // namespace

int WriteOutput(const std::string& text, const std::string& path,
                const std::vector<OutputFile>& files) {
  // Every name checked first, so that a refusal leaves nothing written.
  struct Named {
    std::string option;
    std::string path;
    // Only a view: the bytes stay in the caller's text and files, which outlive this call.
    std::string_view bytes;
  };
  std::vector<Named> named;
  if (!path.empty()) named.push_back({"--output", path, text});
  for (const OutputFile& file : files) named.push_back({file.option, file.path, file.bytes});
  struct stat entry;
  for (std::size_t i = 0; i < named.size(); ++i) {
    // lstat does not follow a symbolic link, so a link that points nowhere still counts as an
    // existing name.
    if (lstat(named[i].path.c_str(), &entry) == 0)
      throw UsageError{Exists(named[i].option, named[i].path)};
    // Comparing with earlier names alone covers each pair once: for three names, 1 with 0, then 2
    // with 0 and 1.
    for (std::size_t j = 0; j < i; ++j) {
      if (NamesOneFile(named[i].path, named[j].path)) {
        throw UsageError{named[i].option + " " + named[i].path + " is also the " + named[j].option +
                         " file"};
      }
    }
  }
  // All or none: every file whole in its temporary before any takes its name.
  auto failed = [](const std::string& where, int error) {
    std::fprintf(stderr, "tarvone: cannot write %s: %s (nothing written)\n",
                 PrintableText(where).c_str(), OutputErrorText(error).c_str());
    return 1;
  };
  std::vector<PendingFile> pending(named.size());
  for (std::size_t i = 0; i < named.size(); ++i) {
    pending[i].path = named[i].path;
    if (const int error = pending[i].file.Open(named[i].path, Placement::NewName); error != 0) {
      return failed(named[i].path, error);
    }
    if (const int error = pending[i].file.Write(named[i].bytes); error != 0) {
      return failed(named[i].path, error);
    }
  }
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (const int error = pending[i].file.Seal(); error != 0) return failed(named[i].path, error);
  }
  // Standard output comes before the commit, so when it fails no file has taken its name yet.
  if (path.empty()) {
    if (const int error = WriteStandardOutput(text); error != 0) {
      std::fprintf(stderr, "tarvone: cannot write standard output: %s\n", std::strerror(error));
      return 1;
    }
  }
  std::size_t which = 0;
  if (const int error = CommitTogether(pending, which); error != 0) {
    // The name was free when lstat looked but has been taken since; the user gets the same refusal
    // as in the first check.
    if (error == EEXIST) throw UsageError{Exists(named[which].option, named[which].path)};
    return failed(named[which].path, error);
  }
  return 0;
}

}  // namespace tarvone
