/*
 * Lends out a single AtomicFile under one fixed handle, so a second Begin gets EMFILE while the
 * first file is still held.
 */
#include "platform/posix/new_files.h"

#include <cerrno>

namespace tarvone {

int NewFiles::Begin(FileHandle& handle) {
  if (file_.IsOpen()) return EMFILE;
  // Link brings the final name; this one only places the temporary in the current directory.
  const int error = file_.Open("new-results", Placement::NewName);
  handle = error == 0 ? kHandle : -1;
  return error;
}

int NewFiles::Write(FileHandle handle, const void* data, std::size_t size) {
  if (handle != kHandle || !file_.IsOpen()) return EBADF;
  return file_.Write(data, size);
}

int NewFiles::Link(FileHandle handle, const std::string& name) {
  if (handle != kHandle || !file_.IsOpen()) return EBADF;
  return file_.Commit(name, Placement::NewName);
}

void NewFiles::Discard(FileHandle handle) {
  if (handle == kHandle) file_.Discard();
}

}  // namespace tarvone
