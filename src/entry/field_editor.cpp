/*
 * Turns one key press into a change of the value field, which lives only as characters on the
 * screen. EditKeyStep redraws rows after a move, notes the character under the cursor, waits in
 * BlinkUntilKey, then hands the key to CharacterKey or ExtendedKey. Typing and deleting shift
 * screen cells and set FieldDirty; Enter, Up and Down pass a dirty field to the open calculator
 * through Commit. A PrevRow that differs from EditRow tells the next call to redraw both rows.
 */
#include "entry/field_editor.h"

#include "entry/calculators.h"
#include "entry/field_readback.h"
#include "entry/input_panel.h"
#include "entry/parameter_tables.h"
#include "help/help_viewer.h"
#include "number_text/format_value.h"
#include "screen/keyboard.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "screen/text_attributes.h"
#include "screen/text_drawing.h"

namespace tarvone {

FieldEditorState FieldEditor;
std::array<CalculatorActions, 5> Calculators;

void ResetFieldEditorState() {
  FieldEditor = FieldEditorState{};
}

namespace {

constexpr std::uint8_t kCurrentRowAttr = 15;
constexpr std::uint8_t kScaledHornAttr = 154;
constexpr std::uint8_t kTypedAttr = 47;
constexpr std::uint8_t kFullBlock = 219;
constexpr std::uint8_t kUnderscoreBits = 254;  // seven pixels, the eighth left dark

void DrawCurrentRow(int row) {
  TextAttr = kCurrentRowAttr;
  WriteAttrText(kFieldFirstColumn, ScreenRowOf(row), FormatValue(RowValue(row), 1));
}

void DrawPlainRow(int row) {
  DrawValuePlain(row, RowValue(row),
                 CalcMode == CalcKind::Horn && HornScaled ? kScaledHornAttr : kPanelAttr);
}

const CalculatorActions& OpenCalculator() {
  // The remainder keeps the index inside the table whatever CalcMode holds.
  return Calculators[static_cast<std::size_t>(CalcMode) % Calculators.size()];
}

void Commit() {
  if (OpenCalculator().showResults) OpenCalculator().showResults();
}

int CursorRow() {
  return ScreenRowOf(EditRow);
}

void DrawCursor() {
  if (InsertMode) {
    WriteAttrText(EditColumn, CursorRow(), std::string(1, static_cast<char>(kFullBlock)));
  } else {
    const int y = 16 * CursorRow();
    ByteWrite(EditColumn, y + 13, kUnderscoreBits);
    ByteWrite(EditColumn, y + 14, kUnderscoreBits);
  }
}

void RestoreCursorCell() {
  TextAttr = kTypedAttr;
  WriteAttrText(EditColumn, CursorRow(), std::string(1, static_cast<char>(FieldEditor.CursorCell)));
}

// The cursor is on while bit 1 of the tick count is 0: two ticks on, two off.
void BlinkUntilKey() {
  auto& ed = FieldEditor;
  while (ed.KeyReady != 255) {
    ed.KeyReady = InputStatus();
    const std::uint32_t tick = BiosTickCount();
    // At tick 7 the phase is 3, odd, so the cursor is off; the wait below then aims at tick 8,
    // where phase 4 shows it again.
    ed.BlinkPhase = static_cast<std::uint8_t>((tick / 2) & 0xFF);
    if ((ed.BlinkPhase & 1) == 0 && !ed.CursorShown) {
      DrawCursor();
      ed.CursorShown = true;
    }
    if ((ed.BlinkPhase & 1) == 1 && ed.CursorShown) {
      RestoreCursorCell();
      ed.CursorShown = false;
    }
    // Nothing changes before the next key or the next blink phase, two ticks on.
    if (ed.KeyReady != 255) WaitForKeyOrTick((tick / 2 + 1) * 2);
  }
  // The character must be back before the key is acted on: a block cursor left in the cell would
  // be read back as a blank and the digit lost.
  RestoreCursorCell();
  ed.CursorShown = false;
  ed.KeyReady = 0;
}

void TypeCharacter(std::uint8_t c) {
  FieldDirty = true;
  // The tail is read before the new character is drawn over its first cell. At column 60 this
  // reads columns 60 to 62, which insert mode writes again at 61 to 63.
  if (EditColumn < kFieldLastColumn) ReadFieldText(EditColumn - 1, kFieldLastColumn - EditColumn);
  FieldEditor.KeyEcho = std::string(1, static_cast<char>(c));
  TextAttr = kTypedAttr;
  WriteAttrText(EditColumn, CursorRow(), FieldEditor.KeyEcho);
  if (EditColumn < kFieldLastColumn) {
    // Insert pushes the rest one cell right; what stood in column 63 is lost.
    if (InsertMode) WriteAttrText(EditColumn + 1, CursorRow(), FieldText);
    ++EditColumn;
  }
}

// The cells right of the cursor up to column 64 move one cell left over the cursor; column
// 64 is always blank, so a blank comes in at the end.
void PullFieldLeft() {
  // At column 60 this reads columns 61 to 64 and writes them at 60 to 63.
  ReadFieldText(EditColumn, kMinLimitColumn - EditColumn);
  TextAttr = kTypedAttr;
  WriteAttrText(EditColumn, CursorRow(), FieldText);
  FieldDirty = true;
}

void CommitAndStay() {
  if (FieldDirty) Commit();
  FieldDirty = false;
  // The row has not moved, so PrevRow is set to a neighbour to force a redraw of the current
  // value: row 3 gives 4, row 6 gives 5. A rejected entry is thus replaced by the stored value.
  PrevRow = EditRow < 6 ? EditRow + 1 : 5;
}

void SwitchHornMethod() {
  if (!HornScaled) {
    HornScaled = true;
    // Row 6 becomes the only row the cursor can reach. If EditRow is 5 here, Commit below still
    // runs with 5, and the wrap at the end of EditKeyStep then moves it to 6.
    FirstRow = 6;
    HornValue[kHornFdRatio] = 0.55L;
    ClearWindow(2, kFieldFirstColumn, ScreenRowOf(5), kMinLimitColumn, ScreenRowOf(5));
    TextAttr = kScaledHornAttr;
    if (EditRow == 6) {
      WriteAttrText(59, ScreenRowOf(5), "0.550");
    } else if (EditRow == 5) {
      DrawText(59, ScreenRowOf(5), "0.550");
    }
  } else {
    HornScaled = false;
    FirstRow = 5;
    // With the cursor on row 6, this makes the next pass redraw both rows, row 5 in the plain
    // panel colour again.
    PrevRow = 5;
  }
  Commit();
}

void CharacterKey(std::uint8_t key) {
  if ((key >= '0' && key <= '9') || key == '.' || key == ' ') {
    TypeCharacter(key);
  } else if (key == 13) {
    CommitAndStay();
  } else if (key == 8) {
    // Backspace steps left and then deletes as Del does; in the first column there is nothing to
    // its left, so it does nothing.
    if (EditColumn > kFieldFirstColumn) {
      --EditColumn;
      PullFieldLeft();
    }
  } else if ((key == 'S' || key == 's') && OpenCalculator().switchesMethod) {
    SwitchHornMethod();
  }
}

void ExtendedKey(std::uint8_t code, HelpReturn redrawAfterHelp) {
  switch (code) {
    case scan::F1:
      ShowHelp(redrawAfterHelp);
      break;
    case scan::F3:
      if (OpenCalculator().saveResults) OpenCalculator().saveResults();
      break;
    case scan::F7:
    case scan::F8:
      CycleBackground(code, 0);
      break;
    case scan::Home:
      EditColumn = kFieldFirstColumn;
      break;
    case scan::End:
      EditColumn = kFieldLastColumn;
      break;
    case scan::Left:
      if (EditColumn > kFieldFirstColumn) --EditColumn;
      break;
    case scan::Right:
      if (EditColumn < kFieldLastColumn) ++EditColumn;
      break;
    case scan::Up:
    case scan::Down:
      // Commit comes before EditRow moves, because the accept step reads the field of EditRow and
      // would otherwise take the wrong row.
      if (FieldDirty) Commit();
      // PrevRow keeps the row just left, for the next pass to redraw plain.
      if (code == scan::Up) {
        --EditRow;
      } else {
        ++EditRow;
      }
      FieldDirty = false;
      break;
    case scan::Ins:
      InsertMode = !InsertMode;
      break;
    case scan::Del:
      PullFieldLeft();
      break;
    default:
      break;
  }
}

}  // namespace

void EditKeyStep(HelpReturn redrawAfterHelp) {
  if (PrevRow != EditRow) {
    DrawCurrentRow(EditRow);
    DrawPlainRow(PrevRow);
    PrevRow = EditRow;
  }
  TextAttr = kTypedAttr;
  SetCursor(EditColumn, CursorRow());
  // Read after the redraw above and before the cursor is drawn, so that RestoreCursorCell puts
  // back the row's present character.
  FieldEditor.CursorCell = ReadCellChar();
  BlinkUntilKey();
  LastKey = ReadKey();
  // A first byte of 0 announces an extended key, whose scan code is the second byte; both must be
  // read, or the code would pass for a character next time.
  if (LastKey == 0) {
    LastKey = ReadKey();
    ExtendedKey(LastKey, redrawAfterHelp);
  } else {
    CharacterKey(LastKey);
  }
  // The rows form a ring from FirstRow to 6: with FirstRow 1, Up from row 1 gives 0 and lands on
  // 6, and Down from 6 gives 7 and lands on 1.
  if (EditRow < FirstRow) EditRow = 6;
  if (EditRow > 6) EditRow = FirstRow;
  SetPaletteReg(3, BackgroundColour(), BackgroundColour());
}

}  // namespace tarvone
