#include "platform/web/web_frame.h"

#include <cstring>

#include "platform/web/page_bridge.h"
#include "screen/palette.h"

namespace tarvone {

namespace {

constexpr int kW = Picture::kWidth;
constexpr int kH = Picture::kHeight;

// ImageData's byte order: red, green, blue, alpha.
std::uint32_t Rgba(std::uint8_t code) {
  const Rgb8 c = ColourCodeToRgb8(code);
  return c.r | (c.g << 8) | (c.b << 16) | 0xFF000000u;
}

}  // namespace

bool WebFrame::Show(const Picture& picture) {
  int y0 = 0;
  int y1 = kH - 1;
  const bool sameColours =
      picture.paletteRegs == shown_.paletteRegs && picture.border == shown_.border;
  if (haveShown_ && sameColours) {
    // Same colours: only the rows from the first to the last that changed (a blinking
    // cursor is one cell's rows).
    auto rowChanged = [&](int y) {
      return std::memcmp(&picture.pixels[y * kW], &shown_.pixels[y * kW], kW) != 0;
    };
    while (y0 < kH && !rowChanged(y0)) ++y0;
    if (y0 == kH) return false;
    while (!rowChanged(y1)) --y1;
  }
  haveShown_ = true;
  shown_.paletteRegs = picture.paletteRegs;
  shown_.border = picture.border;
  std::uint32_t colour[16];
  for (int i = 0; i < 16; ++i) colour[i] = Rgba(picture.paletteRegs[i]);
  for (int i = y0 * kW; i < (y1 + 1) * kW; ++i) {
    shown_.pixels[i] = picture.pixels[i];
    rgba_[i] = colour[picture.pixels[i] & 15];
  }
  const Rgb8 border = ColourCodeToRgb8(picture.border);
  page_show_frame(reinterpret_cast<const std::uint8_t*>(rgba_.data()), 0, y0, kW, y1 - y0 + 1,
                  (border.r << 16) | (border.g << 8) | border.b);
  return true;
}

}  // namespace tarvone
