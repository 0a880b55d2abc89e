/*
 * Changes palette registers and the border inside the shared picture in Video and raises its
 * changed flag, leaving the actual display to a later ShowIfChanged. The dirty box stays as it is,
 * since a register change alters no pixel index. The two conversion functions are pure arithmetic
 * and touch no state.
 */
#include "screen/palette.h"

#include "host/scan_codes.h"
#include "screen/picture.h"

namespace tarvone {

PaletteState Palette;

void SetPaletteReg(std::uint8_t reg, std::uint8_t value, std::uint8_t border) {
  Picture& picture = Video.picture;
  // The field editor sets register 3 after every key: only a real change needs showing.
  if (picture.paletteRegs[reg & 15] == (value & 63) && picture.border == (border & 63)) return;
  picture.paletteRegs[reg & 15] = value & 63;
  picture.border = border & 63;
  picture.changed = true;
}

std::uint8_t ReadPaletteReg(std::uint8_t reg) {
  return Video.picture.paletteRegs[reg & 15];
}

void CycleBackground(std::uint8_t key, std::uint8_t reg) {
  if (key == scan::F7) {
    ++BackgroundIndex;
  } else {
    --BackgroundIndex;
  }
  // The index is signed, so it can step out of range first: 0 goes to -1 and then 20.
  if (BackgroundIndex > 20) BackgroundIndex = 0;
  if (BackgroundIndex < 0) BackgroundIndex = 20;
  SetPaletteReg(reg, BackgroundColour(), BackgroundColour());
}

Rgb6 ColourCodeToRgb(std::uint8_t code) {
  // rgbRGB: the upper-case bits are the 2/3 shares, the lower-case bits the 1/3 shares.
  auto component = [code](int twoThirdsBit, int oneThirdBit) {
    // Code 20 (binary 010100) has bits 4 and 2 set: red 42, green 21, blue 0.
    return static_cast<std::uint8_t>(((code >> twoThirdsBit) & 1) * 42 +
                                     ((code >> oneThirdBit) & 1) * 21);
  };
  return Rgb6{component(2, 5), component(1, 4), component(0, 3)};
}

Rgb8 ColourCodeToRgb8(std::uint8_t code) {
  const Rgb6 rgb = ColourCodeToRgb(code);
  auto to8 = [](std::uint8_t c) { return static_cast<std::uint8_t>((c * 255 + 31) / 63); };
  return Rgb8{to8(rgb.r), to8(rgb.g), to8(rgb.b)};
}

}  // namespace tarvone
