/*
 * Shows the help over the calling screen and lets that screen redraw itself on closing. ShowHelp
 * loops: it draws the current page if it has changed, waits for a key, lets PageKey act on it and
 * wraps the page number. HelpPage is kept after closing, so the help opens again on the page last
 * shown.
 */
#include "help/help_viewer.h"

#include "help/help_text.h"
#include "host/host.h"
#include "screen/keyboard.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"

namespace tarvone {

HelpState Help;

void ResetHelpState() {
  // Assigned in place, so the references HelpPage and BlankLine in the header stay bound to it.
  Help = HelpState{};
}

namespace {

// Outside 1..4, so the first pass of ShowHelp draws whatever page HelpPage holds.
constexpr std::uint8_t kNoPage = 5;
constexpr std::uint32_t kWaitMicros = 10800;

void DrawPage(int page) {
  if (page == 4) ClearWindow(0, 0, 0, 79, 28);  // page 4 is short: clear what page 3 left
  const int offset = HelpRowOffset[page];
  int rowShift = 0;
  for (int line = HelpFirstLine[page]; line <= HelpLastLine[page]; ++line) {
    DrawText(1, line - offset + rowShift, HelpLine(line));
    switch (line) {
      case 1:
      case 9:
      case 17:
      case 31:
      case 45:
      case 57:
      case 69:
        ++rowShift;
        DrawText(1, line - offset + rowShift, BlankLine);
        break;
      case 2:
        WriteAttrText(1, 0, HelpLine(1));
        break;
      case 10:
        WriteAttrText(1, 10, "Brief description");
        break;
      case 19:
        WriteAttrText(1, 19, "Entering new data");
        break;
      case 32:
        WriteAttrText(1, 6, "Dish design");
        break;
      case 46:
        WriteAttrText(1, 21, "Horn design");
        break;
      case 52:
        WriteAttrText(1, 0, BlankLine);
        break;
      case 53:
        WriteAttrText(1, 0, "Dish surface information");
        break;
      case 80:
        rowShift += 3;
        WriteAttrText(1, 5, "Distribution");
        break;
      case 81:
        ++rowShift;
        break;
      default:
        break;
    }
  }
}

// Waits in short BIOS waits for a key, or for a held key that gives no character (right
// Shift, Ctrl or Alt, a lock key, the Windows keys). True when a key is waiting.
bool WaitForKey() {
  for (;;) {
    BiosWait(kWaitMicros);
    if (InputStatus() == 255) return true;
    if (CurrentHost().HeldKeyState().Any()) return false;
  }
}

// Acts on one key; false when it closes the help.
bool PageKey() {
  const std::uint8_t key = ReadKey();
  if (key == ' ') {
    ++HelpPage;
  } else if (key >= '1' && key <= '4') {
    HelpPage = static_cast<std::uint8_t>(key - '0');
  } else if (key == 0) {
    // The scan code is read even when the key closes the help; left behind, it would be taken for
    // the next key.
    const std::uint8_t code = ReadKey();
    if (code == scan::Up || code == scan::PgUp) {
      --HelpPage;
    } else if (code == scan::Down || code == scan::PgDn) {
      ++HelpPage;
    } else {
      return false;
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

void ShowHelp(HelpReturn redrawCaller) {
  SetPaletteReg(0, BackgroundColour(), BackgroundColour());
  TextAttr = 4;
  std::uint8_t shownPage = kNoPage;
  ClearWindow(0, 0, 0, 79, 29);
  DrawText(1, 29, HelpPageLine);
  bool open = true;
  while (open) {
    if (shownPage != HelpPage) DrawPage(HelpPage);
    WriteAttrText(6, 29, std::to_string(HelpPage));
    shownPage = HelpPage;
    open = WaitForKey() && PageKey();
    // PageKey can leave 5 or 0 here; both are wrapped before DrawPage indexes its five-entry
    // tables.
    if (HelpPage > 4) HelpPage = 1;
    if (HelpPage < 1) HelpPage = 4;
  }
  TextAttr = 15;
  if (redrawCaller != nullptr) redrawCaller();
}

}  // namespace tarvone
