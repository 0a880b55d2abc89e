// The line editor shared by the three calculator screens: one key per call, over the
// six cells of the value field on the screen.
#pragma once

#include <cstdint>
#include <string>

#include "help/help_viewer.h"

namespace tarvone {

struct FieldEditorState {
  std::uint8_t CursorCell = 0;  // what the cursor's cell read before the cursor was drawn
  bool CursorShown = false;
  std::uint8_t BlinkPhase = 0;  // (tick count / 2), low 8 bits
  std::uint8_t KeyReady = 0;    // last input status; 255 = a key is waiting
  std::string KeyEcho = " ";    // the typed character, length 1
};
extern FieldEditorState FieldEditor;

void ResetFieldEditorState();

// Brings the row display up to date, blinks the cursor until a key arrives, and acts on
// that key. Leaves the key byte read last in LastKey. F1 opens the help, which calls
// redrawAfterHelp (the open screen's own redraw) when it closes.
void EditKeyStep(HelpReturn redrawAfterHelp);

}  // namespace tarvone
