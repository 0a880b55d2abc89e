/*
 * Brings the program up, runs the menu and sends a thrown ProgramEnd and a normal return to the
 * same exit screen. Startup stores the display code and version texts before it checks them, then
 * applies the colour and switches to graphics. A failed check throws, which skips the rest of
 * Startup and the menu.
 */
#include "shell/startup.h"

#include <cctype>

#include "entry/parameter_tables.h"
#include "help/help_viewer.h"
#include "host/host.h"
#include "screen/font_table.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "shell/exit_screen.h"
#include "shell/main_screen.h"
#include "shell/menu_loop.h"
#include "shell/shell_state.h"

namespace tarvone {

std::optional<int> ParseColourArgument(const std::string& argument) {
  std::size_t i = 0;
  while (i < argument.size() && argument[i] == ' ') ++i;
  bool negative = false;
  if (i < argument.size() && (argument[i] == '+' || argument[i] == '-')) {
    negative = argument[i] == '-';
    ++i;
  }
  // Blanks or a sign with nothing after them are refused here, as is an empty argument.
  if (i == argument.size()) return std::nullopt;
  long value = 0;
  for (; i < argument.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(argument[i]))) return std::nullopt;
    value = value * 10 + (argument[i] - '0');
    // Stopping here keeps value at 10009 or less, so a long run of digits cannot overflow it.
    if (value > 1000) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < 0 || value > 20) return std::nullopt;
  return static_cast<int>(value);
}

namespace {

void Startup(const std::string& colourArgument) {
  Host& host = CurrentHost();
  Shell.DisplayCode = host.DisplayCode();
  const OsVersion version = host.Version();
  ShellText.DosMajorText = std::to_string(version.major);
  ShellText.DosMinorText = std::to_string(version.minor);
  if (version.major < 4) throw EndWithCode(kExitDosTooOld);
  if (Shell.DisplayCode != kColourDisplayCode) throw EndWithCode(kExitNoColourDisplay);
  // Without a valid colour, BackgroundIndex keeps the value it had.
  if (const auto colour = ParseColourArgument(colourArgument)) {
    BackgroundIndex = static_cast<std::int16_t>(*colour);
  }
  BlankLine = std::string(80, ' ');
  CaptureFont();
  EnterMode12h();
  // Must come before register 3 is set below, or its old colour would be lost.
  Shell.SavedPalette3 = ReadPaletteReg(3);
  Shell.GraphicsActive = true;
  MenuRedraw = true;
  MenuSel = 1;
  MenuPrevSel = 2;
  SetPaletteReg(3, BackgroundColour(), BackgroundColour());
  SetPaletteReg(4, 38, BackgroundColour());
  ClearWorkAreas();
  HornScaled = true;
  HelpPage = 1;
}

}  // namespace

ProgramEnd RunProgram(const std::string& colourArgument) {
  ProgramEnd end;
  try {
    Startup(colourArgument);
    MenuLoop();
  } catch (const ProgramEnd& caught) {
    end = caught;
  }
  ExitScreen(end);
  return end;
}

}  // namespace tarvone
