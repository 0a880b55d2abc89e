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
  int x0 = 0;
  int x1 = kW - 1;
  int y0 = 0;
  int y1 = kH - 1;
  const bool sameColours =
      picture.paletteRegs == shown_.paletteRegs && picture.border == shown_.border;
  if (haveShown_ && sameColours) {
    // Same colours: only the box the drawing marked, less the rows at its top and bottom
    // that came out as they were (a blinking cursor is one cell, 8 pixels by 2 or 16).
    if (picture.dirty.Empty()) return false;
    x0 = picture.dirty.x0;
    x1 = picture.dirty.x1;
    y0 = picture.dirty.y0;
    y1 = picture.dirty.y1;
    auto rowChanged = [&](int y) {
      const int at = y * kW + x0;
      return std::memcmp(&picture.pixels[at], &shown_.pixels[at], x1 - x0 + 1) != 0;
    };
    while (y0 <= y1 && !rowChanged(y0)) ++y0;
    if (y0 > y1) return false;
    while (!rowChanged(y1)) --y1;
  }
  haveShown_ = true;
  shown_.paletteRegs = picture.paletteRegs;
  shown_.border = picture.border;
  std::uint32_t colour[16];
  for (int i = 0; i < 16; ++i) colour[i] = Rgba(picture.paletteRegs[i]);
  for (int y = y0; y <= y1; ++y) {
    for (int i = y * kW + x0; i <= y * kW + x1; ++i) {
      shown_.pixels[i] = picture.pixels[i];
      rgba_[i] = colour[picture.pixels[i] & 15];
    }
  }
  const Rgb8 border = ColourCodeToRgb8(picture.border);
  page_show_frame(reinterpret_cast<const std::uint8_t*>(rgba_.data()), x0, y0, x1 - x0 + 1,
                  y1 - y0 + 1, (border.r << 16) | (border.g << 8) | border.b);
  return true;
}

}  // namespace tarvone
