#include "dish/dish_screen.h"

#include <cmath>
#include <string>

#include "dish/curve_table.h"
#include "dish/dish_compute.h"
#include "dish/dish_labels.h"
#include "entry/input_panel.h"
#include "entry/limit_text.h"
#include "entry/parameter_tables.h"
#include "number_text/format_value.h"
#include "numeric/extended.h"
#include "screen/lines.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "screen/text_attributes.h"
#include "screen/text_drawing.h"

namespace tarvone {

namespace {

const std::string kUnitNote = "Dimensions above in millimetres";
const std::string kBlankCurveRow(30, ' ');
const std::string kHelpLine = "F1 Help  F3 Save  Esc to exit";

constexpr int kFirstCurveRow = 6;
constexpr int kLastCurveRow = 27;

}  // namespace

void OpenDishScreen() {
  DishScreenActive = true;
  ScreenId = ScreenKind::Dish;
  SetPaletteReg(0, BackgroundColour(), BackgroundColour());
  ClearWindow(0, 0, 0, 79, 29);
  EditColumn = 59;
  FirstRow = 1;
  // Lines XX (touching the vertex) and RR (joining the rims).
  VLine(9, 62, 400);
  VLine(62, 62, 400);
  for (int i = 0; i <= 400; ++i) {
    const Extended d = static_cast<Extended>(i - 200);
    const int x = static_cast<int>(NearbyInt(d * d / 800.0L)) + 11;
    PlotPixel(x, i + 62);
  }
  WriteAttrText(47, 29, kHelpLine);
  DrawInputPanel(19, 78, 77);
  for (int i = 1; i <= 6; ++i) WriteAttrText(kRowTextColumn, ScreenRowOf(i), DishRowText[i]);
  // The current row's value, which DishCompute reads back from the screen at once.
  DrawText(kFieldFirstColumn, ScreenRowOf(EditRow), FormatValue(DishValue[EditRow], 1));
  ShowDishResults();
  TextAttr = kHintAttr;
  WriteAttrText(46, 27, KeyHint);
  DrawBigText(4, 0, DishTitle);
  for (int row = 3; row <= 5; ++row) DrawText(12, row, CurveHeader[row - 2]);
  DrawText(8, 29, "R");
  // Each label ends in the space where the value text begins.
  for (int k = 1; k <= 8; ++k) DrawText(44, 2 * k + 1, ResultLabel[k]);
  DrawText(8, 3, "R");
  DrawText(0, 29, "X");
  DrawText(0, 3, "X");
  DrawText(0, 16, "V");
}

void ShowDishResults() {
  DishCompute();
  TextAttr = 0x3E;
  WriteAttrText(11, 29, kUnitNote);
  for (int row = kFirstCurveRow; row <= kLastCurveRow; ++row) {
    WriteAttrText(10, row, NextCurveRow());
    // Past the rim row the table repeats the rim: blank it.
    if (CurveStopCount > 3) WriteAttrText(10, row, kBlankCurveRow);
  }
  for (int k = 1; k <= 8; ++k) {
    WriteAttrText(67, 2 * k + 1, FormatValue(DishValue[ResultSlot[k]], k) + ResultUnit[k]);
  }
  for (int i = 1; i <= 6; ++i) {
    if (i != EditRow) DrawValuePlain(i, DishValue[i]);  // the field stays as typed
  }
  TextAttr = kPanelAttr;
  ComputeDiameterLimits();
  for (int slot = 2; slot <= 5; ++slot) {
    const int row = ScreenRowOf(slot);
    ClearWindow(2, kMinLimitColumn, row, 75, row);
    DrawLimitAsShown(MaxLimit[slot], kMaxLimitColumn, row);
    DrawLimitAsShown(MinLimit[slot], kMinLimitColumn, row);
  }
  ClearMessageLine();
}

}  // namespace tarvone
