// Frames through SDL's renderer: the pixels into a streaming texture the size of the
// window, the changed box uploaded, the texture copied 1:1 and presented.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/presenter.h"

namespace tarvone {

class SdlTexture final : public Presenter {
 public:
  // Through an accelerated renderer; nullptr when the window has none (OpenGL drawn by a
  // software rasterizer does not count: see SdlSurface).
  static std::unique_ptr<SdlTexture> For(SDL_Window* window);
  // Through SDL's software renderer; nullptr when not even that could be made.
  static std::unique_ptr<SdlTexture> InSoftware(SDL_Window* window);
  ~SdlTexture() override;

  bool Fit(int width, int height) override;
  std::uint32_t Map(std::uint8_t r, std::uint8_t g, std::uint8_t b) const override;
  bool Present(int x, int y, int w, int h) override;

 private:
  explicit SdlTexture(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace tarvone
