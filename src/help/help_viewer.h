// The four-page help and the return to the screen it was called from.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvone {

struct HelpState {
  std::uint8_t HelpPage = 1;  // kept between visits
  std::string BlankLine;      // 80 blanks from start-up on
};
extern HelpState Help;
inline auto& HelpPage = Help.HelpPage;
inline auto& BlankLine = Help.BlankLine;

void ResetHelpState();

// Pages 1..4: first and last line, and the line drawn on text row 0.
inline constexpr std::array<int, 5> HelpFirstLine = {0, 1, 26, 52, 77};
inline constexpr std::array<int, 5> HelpLastLine = {0, 25, 51, 76, 88};
inline constexpr std::array<int, 5> HelpRowOffset = {0, 1, 26, 51, 77};

inline const std::string HelpPageLine =
    "Page        Use 1-4, Page Up/Down, \x18\x19 or Space Bar, other key to exit";

// What the screen that opened the help draws again once it closes, with TextAttr 15.
using HelpReturn = void (*)();

void ShowHelp(HelpReturn redrawCaller);

}  // namespace tarvone
