// The picture of VGA mode 12h: 640 x 480 colour indices, the 16 palette registers and
// the border register, plus the BIOS-side state the drawing services keep (the shared
// attribute TextAttr and the cursor of page 0).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace tarvone {

// The pixels that changed since the host was last shown the picture: columns x0..x1 and
// scan lines y0..y1, inclusive; empty when x1 < x0. The drawing services add what they
// really change, so a host compares, converts and uploads only this box.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;

  bool Empty() const { return x1 < x0; }
  void Add(int left, int top, int right, int bottom) {
    if (Empty()) {
      *this = PixelBox{left, top, right, bottom};
      return;
    }
    if (left < x0) x0 = left;
    if (top < y0) y0 = top;
    if (right > x1) x1 = right;
    if (bottom > y1) y1 = bottom;
  }
  void Clear() { *this = PixelBox{}; }
};

struct Picture {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kColumns = 80;  // text cells of 8 x 16 pixels
  static constexpr int kRows = 30;

  std::array<std::uint8_t, kWidth * kHeight> pixels{};
  std::array<std::uint8_t, 16> paletteRegs{};  // ColourCodes, 6-bit rgbRGB
  std::uint8_t border = 0;
  // Set by every change of a pixel or a register, cleared (with dirty) once the host has
  // been shown the picture.
  bool changed = true;
  PixelBox dirty{0, 0, kWidth - 1, kHeight - 1};

  std::uint8_t At(int x, int y) const { return pixels[y * kWidth + x]; }
};

struct VideoState {
  Picture picture;
  std::uint8_t TextAttr = 0;
  std::uint8_t CursorCol = 0;
  std::uint8_t CursorRow = 0;
  // False until mode 12h is entered and again after text mode 3: text then goes to the
  // terminal instead of the picture.
  bool GraphicsMode = false;
};

extern VideoState Video;
inline std::uint8_t& TextAttr = Video.TextAttr;

void ResetVideoState();

// Video mode 12h: every pixel colour 0, palette registers at their standard values,
// border 0. Mode 3: back to text; the picture is left as it was.
void EnterMode12h();
void EnterTextMode3();

// A byte write with all four planes enabled: pixel 8 * col + k becomes colour 15 where
// bit 7 - k of value is set, colour 0 where it is clear. Writes outside the picture are
// dropped.
void ByteWrite(int col, int y, std::uint8_t value);
void SetPixel(int x, int y, std::uint8_t colour);

// Marks pixels x0..x1 of scan lines y0..y1 changed.
inline void MarkChanged(int x0, int y0, int x1, int y1) {
  Video.picture.dirty.Add(x0, y0, x1, y1);
  Video.picture.changed = true;
}

// The 8 pixels of a byte column as one word, in memory order: 0xFF for each set bit of a
// byte, most significant bit first (the leftmost pixel).
inline constexpr std::array<std::uint64_t, 256> kByteMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (int value = 0; value < 256; ++value) {
    for (int k = 0; k < 8; ++k) {
      if ((value & (0x80 >> k)) == 0) continue;
      // Pixel k is byte k in memory.
      const int shift = 8 * (std::endian::native == std::endian::little ? k : 7 - k);
      masks[value] |= std::uint64_t{0xFF} << shift;
    }
  }
  return masks;
}();
// Every one of the 8 pixels colour c.
constexpr std::uint64_t EightOf(std::uint8_t c) {
  return 0x0101010101010101ULL * c;
}

// Stores 8 pixels at p and returns the bits that differ from what stood there. Always
// storing keeps the loops over a cell free of branches that depend on the picture.
inline std::uint64_t StoreEight(std::uint8_t* p, std::uint64_t eight) {
  std::uint64_t was;
  std::memcpy(&was, p, 8);
  std::memcpy(p, &eight, 8);
  return was ^ eight;
}

// Shows the picture to the host when something changed since it was last shown, then
// empties its dirty box.
void ShowIfChanged();

}  // namespace tarvone
