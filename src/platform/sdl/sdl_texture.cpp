#include "platform/sdl/sdl_texture.h"

namespace tarvone {

std::unique_ptr<SdlTexture> SdlTexture::For(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return nullptr;
  return std::unique_ptr<SdlTexture>(new SdlTexture(renderer));
}

SdlTexture::~SdlTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

bool SdlTexture::Fit(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (texture_ != nullptr && width == width_ && height == height_) return true;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  // The window's size: the copy is 1:1, or a whole multiple on a high-density display,
  // where the nearest pixel keeps every edge sharp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  if (texture_ == nullptr) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  Resize(width, height);
  return true;
}

std::uint32_t SdlTexture::Map(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
  return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
}

// Only the box is uploaded; the whole texture is copied, as the renderer's back buffer
// holds nothing dependable after a present.
bool SdlTexture::Present(int x, int y, int w, int h) {
  if (texture_ == nullptr || w <= 0 || h <= 0) return false;
  const SDL_Rect box{x, y, w, h};
  if (SDL_UpdateTexture(texture_, &box, pixels_.data() + static_cast<std::size_t>(y) * width_ + x,
                        width_ * 4) != 0) {
    return false;
  }
  if (SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return false;
  SDL_RenderPresent(renderer_);
  return true;
}

}  // namespace tarvone
