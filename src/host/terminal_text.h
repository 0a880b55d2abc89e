// Text mode when the graphics mode was never entered (a failed start-up check): the
// exit screen's lines go to the terminal, in row order, once the screen is complete.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvone {

class TerminalText {
 public:
  void Write(int col, int row, const std::string& cp437);
  // Prints the rows written since the last flush to standard output and forgets them.
  void Flush();
  // What was printed so far, for tests.
  const std::string& Printed() const { return printed_; }
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  std::array<std::string, 30> rows_{};
  std::string printed_;
  bool echo_ = true;
};

// CP437 code to UTF-8; codes 1..31 and 127 as their standard graphic characters, 0 as
// a blank.
std::string Cp437ToUtf8(std::uint8_t code);
std::string Cp437ToUtf8(const std::string& text);

}  // namespace tarvone
