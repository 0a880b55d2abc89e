// FontTable: the 256 glyphs of the VGA 8 x 16 ROM font in code page 437, 16 bytes each,
// top line first, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace tarvone {

extern const std::uint8_t RomFont8x16[4096];

extern std::array<std::uint8_t, 4096> FontTable;

// Copies the ROM font into FontTable; done once at start-up.
void CaptureFont();

inline const std::uint8_t* Glyph(std::uint8_t code) {
  return &FontTable[code * 16];
}

}  // namespace tarvone
