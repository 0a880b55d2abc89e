/*
 * Ends the program's display. It records the exit code, writes whatever there is to report, may
 * wait for a key, keeps a copy of the picture and then switches to text mode. The drawing calls
 * serve both display modes: with no graphics active, ClearWindow does nothing and WriteAttrText
 * writes to the terminal. A normal end with code 0 passes straight through without text or
 * waiting.
 */
#include "shell/exit_screen.h"

#include <string>

#include "host/host.h"
#include "screen/keyboard.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"
#include "shell/shell_state.h"

namespace tarvone {

namespace {

const char* FaultDescription(int code) {
  switch (code) {
    case kExitDivideByZero:
      return "Divide by zero";
    case kExitOverflow:
      return "Floating point overflow";
    case kExitInvalidOperation:
      return "Invalid floating point operation";
    default:
      return nullptr;
  }
}

const char* ExitMessage(int code) {
  return code == kExitDosTooOld ? "Needs DOS 4.0 or higher, DOS 6 recommended."
                                : "       Needs a VGA colour monitor.";
}

}  // namespace

void ExitScreen(const ProgramEnd& end) {
  const int code = end.exitCode;
  const bool fault = end.hasFaultAddress;
  Shell.ExitScreenBegun = true;
  Shell.ExitCode = code;
  TextAttr = 0x0F;
  ClearWindow(0, 0, 0, 79, 29);
  // Codes 1 to 4 get no error number unless a fault address came with them.
  if (fault || code > 4) {
    // "Error = " fills columns 27 to 34 and the number starts at 35, so three digits leave a blank
    // before the description at 39.
    if (const char* description = FaultDescription(code)) WriteAttrText(39, 10, description);
    WriteAttrText(27, 10, "Error = ");
    WriteAttrText(35, 10, std::to_string(code));
  }
  if (fault) {
    WriteAttrText(27, 6, "The programme has crashed!");
    WriteAttrText(27, 8,
                  "Error Address = " + std::to_string(end.address.segment) + ":" +
                      std::to_string(end.address.offset));
  } else if (code == kExitDosTooOld || code == kExitNoColourDisplay) {
    WriteAttrText(18, 9, ExitMessage(code));
    WriteAttrText(28, 7, "Programme can't run...");
  }
  if (fault || code != 0) {
    WriteAttrText(34, 14, "Press a key");
    // In the terminal of a failed start-up, wait only when someone can answer.
    if (Shell.GraphicsActive || CurrentHost().TerminalIsInteractive()) ReadKey();
  }
  // The copy has to come before the palette changes below, or it would show the restored colours
  // instead of those on the exit screen.
  Shell.ExitPicture = Video.picture;
  Shell.ExitPictureTaken = true;
  if (Shell.GraphicsActive) {
    SetPaletteReg(3, Shell.SavedPalette3, 0);
    SetPaletteReg(4, 4, 0);
    SetPaletteReg(0, 0, 0);
    // SetPaletteReg only marks the picture changed, so it must be shown once more before graphics
    // mode is left.
    ShowIfChanged();
    EnterTextMode3();
    Shell.GraphicsActive = false;
  } else {
    CurrentHost().EnterTextMode();
  }
}

}  // namespace tarvone
