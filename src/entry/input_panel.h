// The green input box the three calculator screens share: filled with colour 2 and framed
// in double lines with kPanelAttr (white over the green), left edge at column 44.
#pragma once

#include <cstdint>
#include <string>

#include "numeric/extended.h"
#include "screen/text_attributes.h"

namespace tarvone {

// The key hint of every calculator screen, drawn in kHintAttr: "Use keys 0-9 . ◄─↑↓─► <Enter>".
inline const std::string KeyHint = "Use keys 0-9 . \x11\xC4\x18\x19\xC4\x10 <Enter>";

// Fills columns 43..fillRight of rows top..28 with colour 2, then draws the frame from
// (44, top) to (frameRight, 28). Leaves TextAttr at kPanelAttr for the row texts.
void DrawInputPanel(int top, int fillRight, int frameRight);

// A row's value in the plain style: columns 58..64 of its text row back to the panel's
// green, then the value written in attr (kPanelAttr white; 9Ah dark grey for the horn's fixed
// F/D ratio).
void DrawValuePlain(int row, Extended value, std::uint8_t attr = kPanelAttr);

// Row 26, columns 46..67: where the results file reports what it did; every
// recomputation clears it.
inline constexpr int kMessageColumn = 46;
inline constexpr int kMessageRow = 26;
inline constexpr int kMessageWidth = 22;
void ClearMessageLine();

}  // namespace tarvone
