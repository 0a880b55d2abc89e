// Text into the picture: glyph copies (DrawText, DrawBigText), the attributed write of
// the video BIOS (WriteAttrText) and the read-back of a cell by glyph matching.
// Texts are code page 437 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvone {

// Glyphs opaque, colour 15 on colour 0, into cells (col + i, row). TextAttr and the
// cursor play no part.
void DrawText(int col, int row, const std::string& text);

// A fixed text at a cell: the labels of the horn and mesh drawings.
struct TextLabel {
  const char* text;
  int col, row;
};

// The four 8 x 16 quarters of one double-size letter: top-left, top-right, bottom-left,
// bottom-right.
struct BigTile {
  std::array<std::uint8_t, 16> topLeft{}, topRight{}, bottomLeft{}, bottomRight{};
};
// Every glyph pixel becomes a 2 x 2 block.
BigTile ExpandGlyph(const std::uint8_t* glyph);
// Letter i (1-based) covers byte columns 2 (col + i) - 1 and 2 (col + i), rows row and
// row + 1, so the text starts 8 pixels right of big-letter column col.
void DrawBigText(int col, int row, const std::string& text);

// The BIOS write-string with one attribute TextAttr: bit 7 clear, glyph pixels become
// colour TextAttr & 15 and the others 0; bit 7 set, glyph pixels are XORed with
// TextAttr & 15 and the others kept. The cursor ends just after the text. With no
// graphics mode active the text goes to the terminal.
void WriteAttrText(int col, int row, const std::string& text);

// Fills the cells of columns left..right, rows top..bottom with colour & 15.
void ClearWindow(std::uint8_t colour, int left, int top, int right, int bottom);

void SetCursor(int col, int row);

// The character under the cursor, found by matching: a pixel counts as lit when its
// colour is not 0, and the result is the lowest code whose glyph has exactly that
// pattern, 0 when none has. So an empty cell reads 0 and an all-lit cell 219.
std::uint8_t ReadCellChar();

}  // namespace tarvone
