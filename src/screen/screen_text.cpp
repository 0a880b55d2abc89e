/*
 * Reads text back out of a picture by matching cells against the font. ReadCellChar knows only the
 * live picture and cursor, so ScreenTextOf swaps its argument into Video, reads cell by cell, then
 * restores both.
 */
#include "screen/screen_text.h"

#include "host/terminal_text.h"
#include "screen/picture.h"
#include "screen/text_drawing.h"

namespace tarvone {

unsigned char CellCharAt(int col, int row) {
  SetCursor(col, row);
  return ReadCellChar();
}

std::string ScreenTextOf(const Picture& picture) {
  const Picture live = Video.picture;
  const std::uint8_t col = Video.CursorCol;
  const std::uint8_t row = Video.CursorRow;
  Video.picture = picture;
  std::string text;
  for (int r = 0; r < Picture::kRows; ++r) {
    for (int c = 0; c < Picture::kColumns; ++c) text += Cp437ToUtf8(CellCharAt(c, r));
    text += '\n';
  }
  Video.picture = live;
  Video.CursorCol = col;
  Video.CursorRow = row;
  return text;
}

}  // namespace tarvone
