#include "horn/horn_screen.h"

#include <cstdint>
#include <string>

#include "dish/dish_compute.h"
#include "entry/input_panel.h"
#include "entry/parameter_tables.h"
#include "horn/horn_compute.h"
#include "horn/horn_drawing.h"
#include "number_text/fixed_text.h"
#include "number_text/format_value.h"
#include "numeric/extended.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "screen/text_attributes.h"
#include "screen/text_drawing.h"

namespace tarvone {

namespace {

// Drawn after the lines and over them: a label standing on a line interrupts it.
constexpr TextLabel kLabels[] = {
    {"Diameter B", 12, 11},
    {"Diameter A", 50, 11},
    {"Probe L", 71, 8},
    {"< End", 70, 12},
    {"Angle", 38, 4},
    {"cap", 72, 13},
    {"N connector", 47, 6},
    {"Length B", 9, 21},
    {"Length A", 50, 17},
    {"All dimensions in millimetres", 4, 28},
    {"minimum for probe feed", 47, 18},
};

const std::string kTitle = "W2IMU Feed horn Design for";
const std::string kHelpLine = "F1 Help  F3 Save  Esc to exit";
const std::string kMethodHint = "Toggle Scale/ZENOF with S key";

// Each pair is of equal length, so one covers the other.
const std::string kScaledLine1 = "Scaled dimensions for output waveguide.";
const std::string kScaledLine2 = "Suitable for a F/D ratio of 0.55";
const std::string kFormulaLine1 = "Output waveguide dimensions from ZENOF ";
const std::string kFormulaLine2 = "formulas for a F/D ratio of ";

constexpr std::uint8_t kDimensionAttr = 0x3E;  // yellow, opaque on the background

void DrawMethodLines() {
  if (HornScaled) {
    DrawText(1, 24, kScaledLine1);
    DrawText(1, 25, kScaledLine2);
  } else {
    DrawText(1, 24, kFormulaLine1);
    DrawText(1, 25, kFormulaLine2 + FixedText(HornValue[kHornFdRatio], 4, 2, Ties::AwayFromZero));
  }
}

void DrawDimensions() {
  TextAttr = kDimensionAttr;
  const HornCell angle = HornDimensionCell[1];
  WriteAttrText(angle.col, angle.row,
                FixedText(HornDimension[kHornAngle], 4, 1, Ties::AwayFromZero) + "\xF8");
  for (int slot = kDiameterB; slot <= kProbePosition; ++slot) {
    const HornCell cell = HornDimensionCell[slot];
    const Extended millimetres = HornDimension[slot] * Wavelength * 1000.0L;
    WriteAttrText(cell.col, cell.row, FormatValue(millimetres, 7));
  }
}

void DrawHornPanel() {
  EditColumn = 59;
  DrawInputPanel(21, 77, 76);
  WriteAttrText(kRowTextColumn, ScreenRowOf(5), HornRowText[5]);
  WriteAttrText(kRowTextColumn, ScreenRowOf(6), HornRowText[6]);
  TextAttr = kHintAttr;
  WriteAttrText(46, 22, kMethodHint);
  WriteAttrText(46, 27, KeyHint);
}

}  // namespace

void OpenHornScreen() {
  DishScreenActive = false;
  ScreenId = ScreenKind::Horn;
  FirstRow = HornScaled ? 6 : 5;
  SetPaletteReg(0, BackgroundColour(), BackgroundColour());
  ClearWindow(0, 0, 0, 79, 29);
  DrawBigText(1, 1, kTitle);
  DrawHornOutline();
  for (const TextLabel& label : kLabels) DrawText(label.col, label.row, label.text);
  DrawHornTaper();
  // The attribute in force: 2Fh from the menu, 0Fh from help, white on black either way.
  WriteAttrText(46, 29, kHelpLine);
  DrawHornPanel();
  // The current row's value, which the accept step reads straight back.
  DrawText(kFieldFirstColumn, ScreenRowOf(EditRow), FormatValue(HornValue[EditRow], 1));
  ShowHornResults();
}

void ShowHornResults() {
  HornCompute();
  // One blank double-size cell after the title; always ten characters, so the previous
  // frequency is covered.
  DrawBigText(28, 1, FrequencyText);
  DrawMethodLines();
  DrawDimensions();
  // The message line, where the results file reports the name it saved under.
  ClearMessageLine();
}

}  // namespace tarvone
