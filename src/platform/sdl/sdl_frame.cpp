#include "platform/sdl/sdl_frame.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_x11.h"
#include "screen/palette.h"

namespace tarvone {

namespace {

constexpr int kW = Picture::kWidth;
constexpr int kH = Picture::kHeight;

struct Placement {
  int scale, left, top;
};

Placement Place(int width, int height) {
  const int scale = std::max(1, std::min(width / kW, height / kH));
  return {scale, (width - kW * scale) / 2, (height - kH * scale) / 2};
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
  const int w = kW + 2 * kBorderPixels;
  const int h = kH + 2 * kBorderPixels;
  return std::max(1, std::min(width / w, height / h));
}

void SdlFrame::Attach(SDL_Window* window) {
  window_ = window;
  canvas_ = X11Canvas::For(window);
  surfaceCurrent_ = false;
}

void SdlFrame::Detach() {
  canvas_.reset();
  window_ = nullptr;
  surfaceCurrent_ = false;
}

bool SdlFrame::Show(const Picture& picture) {
  const bool sameColours =
      picture.paletteRegs == shown_.paletteRegs && picture.border == shown_.border;
  if (!haveShown_ || !surfaceCurrent_ || !sameColours) {
    shown_.pixels = picture.pixels;
    shown_.paletteRegs = picture.paletteRegs;
    shown_.border = picture.border;
    haveShown_ = true;
    return Draw(0, 0, kW - 1, kH - 1, true);
  }
  // Same colours: only the pixels the drawing marked are compared, and only the box
  // around those that really differ from the frame shown is converted and sent (the
  // blinking cursor is one cell; a cell drawn and restored between two shows is none).
  const PixelBox& marked = picture.dirty;
  if (marked.Empty()) return false;
  const int width = marked.x1 - marked.x0 + 1;
  int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
  for (int y = marked.y0; y <= marked.y1; ++y) {
    const Uint8* now = &picture.pixels[y * kW + marked.x0];
    Uint8* was = &shown_.pixels[y * kW + marked.x0];
    if (std::memcmp(now, was, width) == 0) continue;
    int first = 0, last = width - 1;
    while (now[first] == was[first]) ++first;
    while (now[last] == was[last]) --last;
    x0 = std::min(x0, marked.x0 + first);
    x1 = std::max(x1, marked.x0 + last);
    y0 = std::min(y0, y);
    y1 = y;
    std::memcpy(was + first, now + first, last - first + 1);
  }
  if (y1 < 0) return false;
  return Draw(x0, y0, x1, y1, false);
}

bool SdlFrame::Expose() {
  if (window_ == nullptr || !haveShown_) return false;
  if (!surfaceCurrent_) return Draw(0, 0, kW - 1, kH - 1, true);
  return Send(nullptr);
}

bool SdlFrame::Resize() {
  surfaceCurrent_ = false;
  if (window_ == nullptr || !haveShown_) return false;
  return Draw(0, 0, kW - 1, kH - 1, true);
}

bool SdlFrame::Acquire(Target& target) {
  if (canvas_ != nullptr) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (canvas_->Fit(w, h)) {
      target = {reinterpret_cast<Uint8*>(canvas_->Pixels()), w * 4, w, h, 4};
      return true;
    }
    // The window surface from the next frame on, a full one in its own pixel format.
    canvas_.reset();
    return false;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  target = {static_cast<Uint8*>(surface->pixels), surface->pitch, surface->w, surface->h,
            surface->format->BytesPerPixel};
  return true;
}

void SdlFrame::Release() {
  if (canvas_ != nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface != nullptr && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

Uint32 SdlFrame::Colour(Uint8 code) const {
  const Rgb8 rgb = ColourCodeToRgb8(code);
  if (canvas_ != nullptr) return canvas_->Map(rgb.r, rgb.g, rgb.b);
  return SDL_MapRGB(SDL_GetWindowSurface(window_)->format, rgb.r, rgb.g, rgb.b);
}

bool SdlFrame::Send(const SDL_Rect* box) {
  if (canvas_ != nullptr) {
    if (box == nullptr) return canvas_->Present(0, 0, canvas_->Width(), canvas_->Height());
    return canvas_->Present(box->x, box->y, box->w, box->h);
  }
  if (box == nullptr) return SDL_UpdateWindowSurface(window_) == 0;
  return SDL_UpdateWindowSurfaceRects(window_, box, 1) == 0;
}

bool SdlFrame::Draw(int x0, int y0, int x1, int y1, bool all) {
  surfaceCurrent_ = false;
  if (window_ == nullptr) return false;
  Target target;
  if (!Acquire(target)) return false;
  const Placement at = Place(target.w, target.h);
  const int bytes = target.bytes;
  // The registers' colours change only with a full frame.
  if (all) {
    for (int i = 0; i < 16; ++i) colours_[i] = Colour(shown_.paletteRegs[i]);
  }
  const Uint32* colour = colours_;

  if (all) {
    // The border register's colour all round: every pixel, the picture drawn over it.
    const Uint32 border = Colour(shown_.border);
    for (int row = 0; row < target.h; ++row) {
      Uint8* p = target.pixels + static_cast<std::size_t>(row) * target.pitch;
      if (bytes == 4) {
        std::fill_n(reinterpret_cast<Uint32*>(p), target.w, border);
      } else {
        for (int x = 0; x < target.w; ++x, p += bytes) StorePixel(p, border, bytes);
      }
    }
  }

  // One scaled line of the box, then copied scale times, clipped to the target.
  const int runX = at.left + x0 * at.scale;
  const int runW = (x1 - x0 + 1) * at.scale;
  const int clipL = std::max(0, -runX);
  const int clipR = std::max(0, runX + runW - target.w);
  // Whole Uint32s, so the 4-byte path may store through them.
  line_.resize((static_cast<std::size_t>(runW) * bytes + 3) / 4);
  Uint8* line = reinterpret_cast<Uint8*>(line_.data());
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
    if (clipL + clipR >= runW) continue;
    for (int k = 0; k < at.scale; ++k) {
      const int row = at.top + y * at.scale + k;
      if (row < 0 || row >= target.h) continue;
      Uint8* dest = target.pixels + static_cast<std::size_t>(row) * target.pitch +
                    static_cast<std::size_t>(runX + clipL) * bytes;
      std::memcpy(dest, line + static_cast<std::size_t>(clipL) * bytes,
                  static_cast<std::size_t>(runW - clipL - clipR) * bytes);
    }
  }
  Release();
  surfaceCurrent_ = true;

  if (all) return Send(nullptr);
  SDL_Rect box{runX, at.top + y0 * at.scale, runW, (y1 - y0 + 1) * at.scale};
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect visible;
  if (!SDL_IntersectRect(&box, &whole, &visible)) return false;
  return Send(&visible);
}

}  // namespace tarvone
