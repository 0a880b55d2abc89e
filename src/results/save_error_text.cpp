/*
 * Turns errno values from saving or listing into short notices. ListErrorText hands folder and
 * handle errors to SaveErrorText, so both use the same words.
 */
#include "results/save_error_text.h"

#include <cerrno>

namespace tarvone {

namespace {

const std::string kPrefix = "Save failed: ";

std::string Notice(const std::string& why) {
  // The prefix takes 13 of the 22 cells and leaves 9: "read-only" just fits, while "error 1234"
  // would lose its last digit.
  return (kPrefix + why).substr(0, static_cast<std::size_t>(kMessageWidth));
}

}  // namespace

std::string SaveErrorText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Notice("disk full");
    case EROFS:
    case EACCES:
    case EPERM:
      return Notice("read-only");
    case ENOENT:
    case ENOTDIR:
      return Notice("no folder");
    case EMFILE:
    case ENFILE:
      return Notice("no handle");
    case EEXIST:
      return NoNumberText;
    default:
      return Notice("error " + std::to_string(error));
  }
}

std::string ListErrorText(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EMFILE:
    case ENFILE:
      return SaveErrorText(error);
    default:
      return Notice("cant list");
  }
}

}  // namespace tarvone
