// The picture of VGA mode 12h: 640 x 480 colour indices, the 16 palette registers and
// the border register, plus the BIOS-side state the drawing services keep (the shared
// attribute TextAttr and the cursor of page 0).
#pragma once

#include <array>
#include <cstdint>

namespace tarvone {

struct Picture {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kColumns = 80;  // text cells of 8 x 16 pixels
  static constexpr int kRows = 30;

  std::array<std::uint8_t, kWidth * kHeight> pixels{};
  std::array<std::uint8_t, 16> paletteRegs{};  // ColourCodes, 6-bit rgbRGB
  std::uint8_t border = 0;
  // Set by every write to pixels or registers, cleared when the host has been shown it.
  bool changed = true;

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

// Shows the picture to the host when something changed since it was last shown.
void ShowIfChanged();

}  // namespace tarvone
