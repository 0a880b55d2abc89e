/*
 * Draws code page 437 text into the live picture and reads it back. DrawText and DrawBigText go
 * through ByteWrite, which clips and marks changes itself. WriteAttrText and ClearWindow write
 * whole glyph lines straight into the pixel array, so they check each cell and mark it themselves.
 * Only WriteAttrText and SetCursor move the cursor, and ReadCellChar depends on where it stands.
 */
#include "screen/text_drawing.h"

#include <cstring>
#include <string_view>

#include "host/host.h"
#include "screen/font_table.h"
#include "screen/picture.h"

namespace tarvone {

namespace {

// Guards the direct pixel access below: a cell that passes has all of its 8 x 16 pixels inside the
// array.
constexpr bool CellOnScreen(int col, int row) {
  return col >= 0 && col < Picture::kColumns && row >= 0 && row < Picture::kRows;
}

// Doubling of a nibble: bit k of n goes to bits 2k and 2k + 1.
std::uint8_t DoubleNibble(std::uint8_t n) {
  int sum = 0;
  for (int k = 0; k < 4; ++k) {
    const int bit = n & (1 << k);
    // bit is 2^k or 0, so its square is bit 2k, and three times that also sets bit 2k + 1. For n =
    // 5 the sum is 3 * 1 + 3 * 16 = 51, binary 00110011; n = 15 gives 255, which still fits a
    // byte.
    sum += 3 * bit * bit;
  }
  return static_cast<std::uint8_t>(sum);
}

}  // namespace

void DrawText(int col, int row, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    // Skipping rather than stopping lets a text that starts left of the screen show its later
    // characters.
    if (!CellOnScreen(c, row)) continue;
    const std::uint8_t* glyph = Glyph(static_cast<std::uint8_t>(text[i]));
    for (int j = 0; j < 16; ++j) ByteWrite(c, 16 * row + j, glyph[j]);
  }
}

BigTile ExpandGlyph(const std::uint8_t* glyph) {
  BigTile tile;
  for (int r = 0; r < 16; ++r) {
    const std::uint8_t left = DoubleNibble(glyph[r] >> 4);
    const std::uint8_t right = DoubleNibble(glyph[r] & 15);
    auto& leftTile = r <= 7 ? tile.topLeft : tile.bottomLeft;
    auto& rightTile = r <= 7 ? tile.topRight : tile.bottomRight;
    const int line = 2 * (r % 8);
    leftTile[line] = leftTile[line + 1] = left;
    rightTile[line] = rightTile[line + 1] = right;
  }
  return tile;
}

void DrawBigText(int col, int row, const std::string& text) {
  for (std::size_t n = 0; n < text.size(); ++n) {
    const int i = static_cast<int>(n) + 1;
    const BigTile tile = ExpandGlyph(Glyph(static_cast<std::uint8_t>(text[n])));
    // With col = 5 the first letter covers byte columns 11 and 12, the second 13 and 14.
    const int leftCol = 2 * (col + i) - 1;
    const int rightCol = 2 * (col + i);
    for (int d = 0; d < 16; ++d) {
      ByteWrite(leftCol, 16 * row + d, tile.topLeft[d]);
      ByteWrite(leftCol, 16 * (row + 1) + d, tile.bottomLeft[d]);
      ByteWrite(rightCol, 16 * row + d, tile.topRight[d]);
      ByteWrite(rightCol, 16 * (row + 1) + d, tile.bottomRight[d]);
    }
  }
}

void WriteAttrText(int col, int row, const std::string& text) {
  // The staging buffer holds 80 characters.
  const std::string_view staged = std::string_view(text).substr(0, 80);
  if (!Video.GraphicsMode) {
    CurrentHost().WriteTerminalText(col, row, std::string(staged));
  } else {
    // The attribute is copied once, so all characters of one write share the same colour and mode.
    const std::uint8_t attr = TextAttr;
    const bool xorMode = (attr & 0x80) != 0;
    // Eight pixels of a glyph line at a time: the lit ones take the colour (or are XORed
    // with it), the unlit ones go dark (or stay).
    const std::uint64_t colour = EightOf(attr & 15);
    for (std::size_t i = 0; i < staged.size(); ++i) {
      const int c = col + static_cast<int>(i);
      if (!CellOnScreen(c, row)) continue;
      const std::uint8_t* glyph = Glyph(static_cast<std::uint8_t>(staged[i]));
      std::uint8_t* p = &Video.picture.pixels[16 * row * Picture::kWidth + 8 * c];
      // Differences are gathered over all 16 lines, so a cell is marked at most once and not at
      // all when it already looked this way.
      std::uint64_t changed = 0;
      if (xorMode) {
        for (int j = 0; j < 16; ++j, p += Picture::kWidth) {
          const std::uint64_t lit = kByteMasks[glyph[j]] & colour;
          std::uint64_t eight;
          std::memcpy(&eight, p, 8);
          eight ^= lit;
          std::memcpy(p, &eight, 8);
          // XOR flips exactly the bits set in lit, so these are the difference and no comparison
          // with the old pixels is needed.
          changed |= lit;
        }
      } else {
        for (int j = 0; j < 16; ++j, p += Picture::kWidth) {
          changed |= StoreEight(p, kByteMasks[glyph[j]] & colour);
        }
      }
      if (changed != 0) MarkChanged(8 * c, 16 * row, 8 * c + 7, 16 * row + 15);
    }
  }
  // The cursor moves in text mode too, and characters that fell outside the screen count as
  // written.
  Video.CursorCol = static_cast<std::uint8_t>(col + static_cast<int>(staged.size()));
  Video.CursorRow = static_cast<std::uint8_t>(row);
}

void ClearWindow(std::uint8_t colour, int left, int top, int right, int bottom) {
  if (!Video.GraphicsMode) return;  // text mode: the terminal needs no clearing
  const std::uint64_t eight = EightOf(colour & 15);
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      // Cells are tested one by one, so a window reaching past an edge is clipped; one with left >
      // right or top > bottom paints nothing.
      if (!CellOnScreen(col, row)) continue;
      std::uint8_t* p = &Video.picture.pixels[16 * row * Picture::kWidth + 8 * col];
      std::uint64_t changed = 0;
      for (int j = 0; j < 16; ++j, p += Picture::kWidth) changed |= StoreEight(p, eight);
      if (changed != 0) MarkChanged(8 * col, 16 * row, 8 * col + 7, 16 * row + 15);
    }
  }
}

void SetCursor(int col, int row) {
  Video.CursorCol = static_cast<std::uint8_t>(col);
  Video.CursorRow = static_cast<std::uint8_t>(row);
}

std::uint8_t ReadCellChar() {
  const int col = Video.CursorCol;
  const int row = Video.CursorRow;
  if (!CellOnScreen(col, row)) return 0;
  std::uint8_t pattern[16];
  for (int j = 0; j < 16; ++j) {
    const std::uint8_t* p = &Video.picture.pixels[(16 * row + j) * Picture::kWidth + 8 * col];
    std::uint8_t bits = 0;
    for (int k = 0; k < 8; ++k) {
      // The leftmost pixel goes to the top bit, the same order in which glyph bytes are drawn, so
      // the pattern can be compared with the font directly.
      if (p[k] != 0) bits |= static_cast<std::uint8_t>(0x80 >> k);
    }
    pattern[j] = bits;
  }
  for (int code = 0; code < 256; ++code) {
    if (std::memcmp(Glyph(static_cast<std::uint8_t>(code)), pattern, 16) == 0) {
      return static_cast<std::uint8_t>(code);
    }
  }
  return 0;
}

}  // namespace tarvone
