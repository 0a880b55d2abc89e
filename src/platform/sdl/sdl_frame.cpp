/*
 * Keeps a copy of the last picture shown and paints it through its palette onto the window's
 * surface, enlarged by a whole number. Show updates the copy before calling Draw, because Draw
 * reads the copy and not the caller's picture. surfaceCurrent_ links the calls: while it is false,
 * Show and Expose redraw everything; once true, Show sends just the changed box and Expose resends
 * the surface unconverted.
 */
#include "platform/sdl/sdl_frame.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "screen/palette.h"

namespace tarvone {

namespace {

constexpr int kW = Picture::kWidth;
constexpr int kH = Picture::kHeight;

Uint32 MapColour(const SDL_PixelFormat* format, Uint8 code) {
  const Rgb8 rgb = ColourCodeToRgb8(code);
  return SDL_MapRGB(format, rgb.r, rgb.g, rgb.b);
}

struct Placement {
  int scale, left, top;
};

Placement Place(const SDL_Surface* surface) {
  // A 1400 x 1000 surface gives scale 2, left 60 and top 20 for the 640 x 480 picture. On a
  // surface smaller than the picture the scale stays 1 and left or top goes negative, which Draw
  // clips.
  const int scale = std::max(1, std::min(surface->w / kW, surface->h / kH));
  return {scale, (surface->w - kW * scale) / 2, (surface->h - kH * scale) / 2};
}

void StorePixel(Uint8* p, Uint32 value, int bytes) {
  if (bytes == 2) {
    const Uint16 v = static_cast<Uint16>(value);
    std::memcpy(p, &v, 2);
  } else {
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<Uint8>(value >> (8 * i));
  }
}

}  // namespace

int LargestScale(int width, int height) {
  // Unlike Place this counts the border: 1280 x 960 gives 1 here, while Place would draw at 2 with
  // no border left.
  const int w = kW + 2 * kBorderPixels;
  const int h = kH + 2 * kBorderPixels;
  return std::max(1, std::min(width / w, height / h));
}

void SdlFrame::Attach(SDL_Window* window) {
  window_ = window;
  surfaceCurrent_ = false;
}

void SdlFrame::Detach() {
  window_ = nullptr;
  surfaceCurrent_ = false;
}

bool SdlFrame::Show(const Picture& picture) {
  // A changed register recolours pixels whose codes stayed the same, which the row comparison
  // below would miss.
  const bool sameColours =
      picture.paletteRegs == shown_.paletteRegs && picture.border == shown_.border;
  if (!haveShown_ || !surfaceCurrent_ || !sameColours) {
    shown_.pixels = picture.pixels;
    shown_.paletteRegs = picture.paletteRegs;
    shown_.border = picture.border;
    haveShown_ = true;
    return Draw(0, 0, kW - 1, kH - 1, true);
  }
  // Same colours: only the box around the changed pixels (the blinking cursor is a cell).
  int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
  for (int y = 0; y < kH; ++y) {
    const Uint8* now = &picture.pixels[y * kW];
    Uint8* was = &shown_.pixels[y * kW];
    if (std::memcmp(now, was, kW) == 0) continue;
    // The rows are known to differ, so both scans stop at a differing pixel without a bounds
    // check.
    int first = 0, last = kW - 1;
    while (now[first] == was[first]) ++first;
    while (now[last] == was[last]) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
    std::memcpy(was, now, kW);
  }
  if (y1 < 0) return false;
  return Draw(x0, y0, x1, y1, false);
}

bool SdlFrame::Expose() {
  if (window_ == nullptr || !haveShown_) return false;
  if (!surfaceCurrent_) return Draw(0, 0, kW - 1, kH - 1, true);
  return SDL_UpdateWindowSurface(window_) == 0;
}

bool SdlFrame::Resize() {
  // SDL's old surface is invalid after a size change. Cleared before the early return, so a later
  // Show draws in full.
  surfaceCurrent_ = false;
  if (window_ == nullptr || !haveShown_) return false;
  return Draw(0, 0, kW - 1, kH - 1, true);
}

bool SdlFrame::Draw(int x0, int y0, int x1, int y1, bool all) {
  // Cleared first, so each early return below leaves the next Show to redraw everything.
  surfaceCurrent_ = false;
  if (window_ == nullptr) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return false;
  const Placement at = Place(surface);
  const int bytes = surface->format->BytesPerPixel;
  Uint32 colour[16];
  for (int i = 0; i < 16; ++i) colour[i] = MapColour(surface->format, shown_.paletteRegs[i]);

  if (all) SDL_FillRect(surface, nullptr, MapColour(surface->format, shown_.border));
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;

  // One scaled line of the box, then copied scale times, clipped to the surface.
  const int runX = at.left + x0 * at.scale;
  const int runW = (x1 - x0 + 1) * at.scale;
  // On a surface 600 wide at scale 1, runX is -20 and runW 640 for a full line: 20 pixels are cut
  // at each end and 600 copied.
  const int clipL = std::max(0, -runX);
  const int clipR = std::max(0, runX + runW - surface->w);
  // Whole Uint32s, so the 4-byte path may store through them.
  std::vector<Uint32> line32((static_cast<std::size_t>(runW) * bytes + 3) / 4);
  Uint8* line = reinterpret_cast<Uint8*>(line32.data());
  for (int y = y0; y <= y1; ++y) {
    Uint8* out = line;
    const Uint8* in = &shown_.pixels[y * kW];
    if (bytes == 4) {
      Uint32* out32 = reinterpret_cast<Uint32*>(out);
      for (int x = x0; x <= x1; ++x) {
        const Uint32 value = colour[in[x] & 15];
        for (int k = 0; k < at.scale; ++k) *out32++ = value;
      }
    } else {
      for (int x = x0; x <= x1; ++x) {
        const Uint32 value = colour[in[x] & 15];
        for (int k = 0; k < at.scale; ++k, out += bytes) StorePixel(out, value, bytes);
      }
    }
    // A box wholly outside is skipped, or the copy length would go negative and turn huge as a
    // size_t.
    if (clipL + clipR >= runW) continue;
    for (int k = 0; k < at.scale; ++k) {
      const int row = at.top + y * at.scale + k;
      if (row < 0 || row >= surface->h) continue;
      Uint8* dest = static_cast<Uint8*>(surface->pixels) + row * surface->pitch +
                    static_cast<std::size_t>(runX + clipL) * bytes;
      std::memcpy(dest, line + static_cast<std::size_t>(clipL) * bytes,
                  static_cast<std::size_t>(runW - clipL - clipR) * bytes);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  surfaceCurrent_ = true;

  if (all) return SDL_UpdateWindowSurface(window_) == 0;
  SDL_Rect box{runX, at.top + y0 * at.scale, runW, (y1 - y0 + 1) * at.scale};
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  SDL_Rect visible;
  if (!SDL_IntersectRect(&box, &whole, &visible)) return false;
  return SDL_UpdateWindowSurfaceRects(window_, &visible, 1) == 0;
}

}  // namespace tarvone
