/*
 * Draws the calculators' input box, a row's value and the blank message line, each on a window
 * cleared beforehand.
 */
#include "entry/input_panel.h"

#include "entry/parameter_tables.h"
#include "number_text/format_value.h"
#include "numeric/extended.h"
#include "screen/picture.h"
#include "screen/text_attributes.h"
#include "screen/text_drawing.h"

namespace tarvone {

void DrawInputPanel(int top, int fillRight, int frameRight) {
  constexpr int kLeft = 44;
  constexpr int kBottom = 28;
  ClearWindow(2, kLeft - 1, top, fillRight, kBottom);
  // The corners take a column each, so a frame ending at column 70 needs 70 - 44 - 1 = 25
  // characters. A frameRight below 45 would make the count negative.
  const std::string rule(frameRight - kLeft - 1, '\xCD');
  TextAttr = kPanelAttr;
  WriteAttrText(kLeft, top, "\xC9" + rule + "\xBB");
  WriteAttrText(kLeft, kBottom, "\xC8" + rule + "\xBC");
  for (int row = top + 1; row < kBottom; ++row) {
    WriteAttrText(kLeft, row, "\xBA");
    WriteAttrText(frameRight, row, "\xBA");
  }
}

void DrawValuePlain(int row, Extended value, std::uint8_t attr) {
  // Cleared first, or a shorter value would leave the old one's tail.
  ClearWindow(2, kFieldFirstColumn, ScreenRowOf(row), kMinLimitColumn, ScreenRowOf(row));
  TextAttr = attr;
  WriteAttrText(kFieldFirstColumn, ScreenRowOf(row), FormatValue(value, 1));
}

void ClearMessageLine() {
  ClearWindow(2, kMessageColumn, kMessageRow, kMessageColumn + kMessageWidth - 1, kMessageRow);
}

}  // namespace tarvone
