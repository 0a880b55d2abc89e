// Frames through SDL's window surface: the changed box copied into the window's own
// framebuffer (MIT-SHM on X) and only that box updated. No renderer, so no GL context:
// where the only OpenGL is a software rasterizer (Mesa's llvmpipe), its threads would
// wake the program hundreds of times a second while it rests.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/presenter.h"

namespace tarvone {

class SdlSurface final : public Presenter {
 public:
  // nullptr when the window has no framebuffer of 32 bits a pixel.
  static std::unique_ptr<SdlSurface> For(SDL_Window* window);

  bool Fit(int width, int height) override;
  std::uint32_t Map(std::uint8_t r, std::uint8_t g, std::uint8_t b) const override;
  bool Present(int x, int y, int w, int h) override;

 private:
  explicit SdlSurface(SDL_Window* window) : window_(window) {}

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;  // the window's, valid until the window's size changes
};

}  // namespace tarvone
