// State of the start-up, the main menu and the exit screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screen/picture.h"

namespace tarvone {

struct ShellState {
  std::uint8_t MenuSel = 1;      // item with the highlight
  std::uint8_t MenuPrevSel = 2;  // item that had it before; differs when it must move
  bool MenuRedraw = true;
  std::uint8_t DisplayCode = 0;
  std::uint8_t SavedPalette3 = 0;
  bool GraphicsActive = false;
  // The picture as the exit screen left it, before it gave the palette back.
  Picture ExitPicture;
  bool ExitPictureTaken = false;
  // The exit code the exit screen was given, once it has begun (it may still wait for a
  // key when a headless script runs out).
  bool ExitScreenBegun = false;
  int ExitCode = 0;
};
// Plain values only (the texts are apart, below), so it is set up as the program is
// loaded: the exit picture costs nothing until the exit screen takes it.
extern ShellState Shell;
// The DOS version as the main screen shows it.
struct ShellTexts {
  std::string DosMajorText;
  std::string DosMinorText;
};
extern ShellTexts ShellText;
inline auto& MenuSel = Shell.MenuSel;
inline auto& MenuPrevSel = Shell.MenuPrevSel;
inline auto& MenuRedraw = Shell.MenuRedraw;

void ResetShellState();

// Each entry exactly 24 characters.
inline const std::array<std::string, 5> MenuText = {
    "", "Design a parabolic  dish", "Design a W2IMU feed horn", "Mesh feed through calcs.",
    "End programme = <ALT X> "};

// Every table and variable of the program back to its start value.
void ResetProgramState();

}  // namespace tarvone
