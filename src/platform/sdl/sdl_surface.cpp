/*
 * Copies finished 32-bit pixels from the pixels_ buffer into the window's own surface and asks SDL
 * to show the changed box. Fit comes first: it fetches the surface and matches the buffer to it,
 * and Present refuses to run without that. A false from Fit makes WindowFrame switch to the
 * window's fallback presenter.
 */
#include "platform/sdl/sdl_surface.h"

#include <cstring>

namespace tarvone {

namespace {

SDL_Surface* Framebuffer(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return nullptr;
  return surface;
}

}  // namespace

std::unique_ptr<SdlSurface> SdlSurface::For(SDL_Window* window) {
  if (Framebuffer(window) == nullptr) return nullptr;
  return std::unique_ptr<SdlSurface>(new SdlSurface(window));
}

bool SdlSurface::Fit(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  // A resize leaves the old surface freed: ask for the window's own every time the size
  // is looked at, which SDL answers from its cache while the size stays.
  surface_ = Framebuffer(window_);
  if (surface_ == nullptr || surface_->w != width || surface_->h != height) return false;
  // Left alone while the size stays, so a partial draw still finds the earlier frame's pixels
  // around its box.
  if (width != width_ || height != height_) Resize(width, height);
  return true;
}

std::uint32_t SdlSurface::Map(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
  SDL_Surface* surface = surface_ != nullptr ? surface_ : Framebuffer(window_);
  if (surface == nullptr) return 0;
  return SDL_MapRGB(surface->format, r, g, b);
}

bool SdlSurface::Present(int x, int y, int w, int h) {
  if (surface_ == nullptr || w <= 0 || h <= 0 || surface_->w != width_ || surface_->h != height_) {
    return false;
  }
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return false;
  auto* rows = static_cast<std::uint8_t*>(surface_->pixels);
  for (int row = y; row < y + h; ++row) {
    // The surface steps in bytes by its pitch, which may exceed width * 4, while pixels_ steps in
    // whole pixels: x = 8 is 32 bytes in there, 8 elements here. The caller must have clipped the
    // box.
    std::memcpy(rows + static_cast<std::size_t>(row) * surface_->pitch + x * 4,
                pixels_.data() + static_cast<std::size_t>(row) * width_ + x,
                static_cast<std::size_t>(w) * 4);
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  const SDL_Rect box{x, y, w, h};
  return SDL_UpdateWindowSurfaceRects(window_, &box, 1) == 0;
}

}  // namespace tarvone
