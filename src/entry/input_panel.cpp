#include "entry/input_panel.h"

#include "screen/picture.h"
#include "screen/text_drawing.h"

namespace tarvone {

void DrawInputPanel(int top, int fillRight, int frameRight) {
  constexpr int kLeft = 44;
  constexpr int kBottom = 28;
  ClearWindow(2, kLeft - 1, top, fillRight, kBottom);
  const std::string rule(frameRight - kLeft - 1, '\xCD');
  TextAttr = 0x9D;
  WriteAttrText(kLeft, top, "\xC9" + rule + "\xBB");
  WriteAttrText(kLeft, kBottom, "\xC8" + rule + "\xBC");
  for (int row = top + 1; row < kBottom; ++row) {
    WriteAttrText(kLeft, row, "\xBA");
    WriteAttrText(frameRight, row, "\xBA");
  }
}

}  // namespace tarvone
