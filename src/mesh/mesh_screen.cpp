#include "mesh/mesh_screen.h"

#include <string>

#include "entry/format_value.h"
#include "entry/parameter_tables.h"
#include "mesh/mesh_compute.h"
#include "mesh/mesh_drawing.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"

namespace tarvone {

namespace {

struct MeshLabel {
  const char* text;
  int col, row;
};

// The sample numbers in the result labels are covered by MeshCompute at once.
constexpr MeshLabel kLabels[] = {
    {"S  Centre to centre spacing", 35, 7},
    {"Wire diameter", 38, 12},
    {"S", 20, 21},
    {"Centre to centre spacing", 8, 23},
    {"Leakage through mesh -11.1 dB", 45, 15},
    {"Resultant  gain loss  0.35 dB", 45, 17},
    {"Ground noise leakage  22.3 K", 45, 19},
};

const std::string kTitle = "Dish Mesh Leakage Calculator";
const std::string kHelpLine = "F1 Help   Esc to exit";
const std::string kBoxTop = "\xC9" + std::string(32, '\xCD') + "\xBB";
const std::string kBoxBottom = "\xC8" + std::string(32, '\xCD') + "\xBC";
const std::string kBoxSide = "\xBA";
const std::string kKeyHint = "Use keys 0-9 . \x11\xC4\x18\x19\xC4\x10 <Enter>";

constexpr std::uint8_t kFrameAttr = 0x9D;
constexpr std::uint8_t kHintAttr = 0x9C;

}  // namespace

void OpenMeshScreen() {
  ScreenId = 4;
  FirstRow = 4;
  SetPaletteReg(0, BackgroundColour(), BackgroundColour());
  ClearWindow(0, 0, 0, 79, 29);
  DrawBigText(5, 1, kTitle);
  DrawMeshGrid();
  for (const MeshLabel& label : kLabels) DrawText(label.col, label.row, label.text);
  // The attribute in force: 2Fh from the menu, 0Fh from help, white on black either way.
  WriteAttrText(50, 29, kHelpLine);
  ClearWindow(2, 43, 21, 78, 28);
  EditColumn = 59;
  TextAttr = kFrameAttr;
  WriteAttrText(44, 21, kBoxTop);
  WriteAttrText(44, 28, kBoxBottom);
  for (int row = 22; row <= 27; ++row) {
    WriteAttrText(44, row, kBoxSide);
    WriteAttrText(77, row, kBoxSide);
  }
  for (int row = 4; row <= 6; ++row) {
    WriteAttrText(kRowTextColumn, ScreenRowOf(row), MeshRowText[row]);
  }
  TextAttr = kHintAttr;
  WriteAttrText(46, 27, kKeyHint);
  // The current row's value, which the accept step reads straight back.
  DrawText(kFieldFirstColumn, ScreenRowOf(EditRow), FormatValue(MeshValue[EditRow], 1));
  MeshCompute();
}

}  // namespace tarvone
