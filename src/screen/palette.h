// Palette registers over the 64-colour table of mode 12h, the border register, and the
// background colour the user steps through with F7 and F8.
#pragma once

#include <array>
#include <cstdint>

namespace tarvone {

// Register values after entering mode 12h.
inline constexpr std::array<std::uint8_t, 16> StandardPaletteRegs = {
    0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The 21 background colours; entries 7 and 16 are the same colour.
inline constexpr std::array<std::uint8_t, 21> BackgroundPalette = {
    0, 17, 16, 1, 12, 20, 4, 28, 5, 6, 7, 56, 48, 24, 8, 40, 28, 49, 33, 41, 57};

struct PaletteState {
  std::int16_t BackgroundIndex = 1;
};
extern PaletteState Palette;
inline std::int16_t& BackgroundIndex = Palette.BackgroundIndex;

inline std::uint8_t BackgroundColour() {
  return BackgroundPalette[BackgroundIndex];
}

// Sets register reg to value, then the border register to border.
void SetPaletteReg(std::uint8_t reg, std::uint8_t value, std::uint8_t border);
std::uint8_t ReadPaletteReg(std::uint8_t reg);

// F7 steps up, any other key down, wrapping 20 <-> 0; then shows the new
// background through register reg and the border.
void CycleBackground(std::uint8_t key, std::uint8_t reg);

// A ColourCode's red, green and blue in 6-bit colour-table units (0, 21, 42 or 63).
struct Rgb6 {
  std::uint8_t r, g, b;
};
Rgb6 ColourCodeToRgb(std::uint8_t code);
// The same in 8-bit units for a display or an image: round(c * 255 / 63), so 0, 21, 42
// and 63 give 0, 85, 170 and 255.
struct Rgb8 {
  std::uint8_t r, g, b;
};
Rgb8 ColourCodeToRgb8(std::uint8_t code);

}  // namespace tarvone
