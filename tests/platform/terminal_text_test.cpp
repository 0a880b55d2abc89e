/*
 * Checks the conversion of code page 437 to UTF-8, and how text placed by column and row is
 * printed.
 */
#include "host/terminal_text.h"

#include <gtest/gtest.h>

namespace tarvone {
namespace {

TEST(Cp437Test, GraphicForms) {
  struct {
    std::uint8_t code;
    const char* utf8;
  } const cases[] = {{0, " "},        {16, "\u25BA"},  {17, "\u25C4"},  {24, "\u2191"},
                     {25, "\u2193"},  {65, "A"},       {127, "\u2302"}, {186, "\u2551"},
                     {205, "\u2550"}, {219, "\u2588"}, {248, "\u00B0"}, {255, "\u00A0"}};
  for (const auto& c : cases) {
    // The cast makes the trace show a number; a std::uint8_t would print as a character.
    SCOPED_TRACE(int(c.code));
    EXPECT_EQ(Cp437ToUtf8(c.code), c.utf8);
  }
}

TEST(TerminalTextTest, RowsComeOutInOrderWithoutTrailingBlanks) {
  TerminalText terminal;
  terminal.SetEcho(false);
  // Row 9 is written before row 7, yet prints after it.
  terminal.Write(18, 9, "second  ");
  terminal.Write(28, 7, "first");
  terminal.Flush();
  EXPECT_EQ(terminal.Printed(),
            std::string(28, ' ') + "first\n" + std::string(18, ' ') + "second\n");
}

}  // namespace
}  // namespace tarvone
