/*
 * Reads a key script through ReadBoundedInput and turns the status it returns into a message for
 * the user; on every outcome but success, text comes back empty.
 */
#include "platform/posix/key_script_file.h"

#include <cstring>

#include "host/key_script.h"
#include "host/outside_text.h"
#include "os/bounded_read.h"

namespace tarvone {

namespace {

constexpr std::size_t kPathChars = 4096;

}  // namespace

std::string ReadKeyScriptFile(const std::string& path, std::string& text) {
  const BoundedRead read = ReadBoundedInput(path, kKeyScriptLimitBytes, text);
  const std::string named = "key script file \"" + TextExcerpt(path, kPathChars) + "\"";
  switch (read.status) {
    case BoundedRead::Status::Read:
      return "";
    case BoundedRead::Status::NotRegular:
      return named + " is not a regular file (use - for standard input)";
    case BoundedRead::Status::TooLarge:
      // Shifting by 20 divides by 1048576 and rounds down to whole megabytes.
      return named + " is larger than " + std::to_string(kKeyScriptLimitBytes >> 20) + " MB";
    default:
      return "cannot read " + named + ": " + std::strerror(read.error);
  }
}

}  // namespace tarvone
