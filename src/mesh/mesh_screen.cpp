#include "mesh/mesh_screen.h"

#include <string>

#include "entry/input_panel.h"
#include "entry/parameter_tables.h"
#include "mesh/mesh_compute.h"
#include "mesh/mesh_drawing.h"
#include "number_text/format_value.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "screen/text_attributes.h"
#include "screen/text_drawing.h"

namespace tarvone {

namespace {

// The sample numbers in the result labels are covered by MeshCompute at once.
constexpr TextLabel kLabels[] = {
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

}  // namespace

void OpenMeshScreen() {
  ScreenId = ScreenKind::Mesh;
  FirstRow = 4;
  SetPaletteReg(0, BackgroundColour(), BackgroundColour());
  ClearWindow(0, 0, 0, 79, 29);
  DrawBigText(5, 1, kTitle);
  DrawMeshGrid();
  for (const TextLabel& label : kLabels) DrawText(label.col, label.row, label.text);
  // The attribute in force: 2Fh from the menu, 0Fh from help, white on black either way.
  WriteAttrText(50, 29, kHelpLine);
  EditColumn = 59;
  DrawInputPanel(21, 78, 77);
  for (int row = 4; row <= 6; ++row) {
    WriteAttrText(kRowTextColumn, ScreenRowOf(row), MeshRowText[row]);
  }
  TextAttr = kHintAttr;
  WriteAttrText(46, 27, KeyHint);
  // The current row's value, which the accept step reads straight back.
  DrawText(kFieldFirstColumn, ScreenRowOf(EditRow), FormatValue(MeshValue[EditRow], 1));
  MeshCompute();
}

}  // namespace tarvone
