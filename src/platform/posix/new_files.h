// The hosts' new-file service for the results file: one file at a time, written whole in
// the current directory through AtomicFile and linked under its name only when complete,
// so a name in use is never replaced and an interrupted save leaves nothing.
#pragma once

#include <cstddef>
#include <string>

#include "host/host.h"
#include "os/atomic_file.h"

namespace tarvone {

class NewFiles {
 public:
  int Begin(FileHandle& handle);
  int Write(FileHandle handle, const void* data, std::size_t size);
  // EEXIST when the name is in use; the file then stays for another name.
  int Link(FileHandle handle, const std::string& name);
  void Discard(FileHandle handle);

 private:
  static constexpr FileHandle kHandle = 1;
  AtomicFile file_;
};

}  // namespace tarvone
