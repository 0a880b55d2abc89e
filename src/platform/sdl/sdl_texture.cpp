#include "platform/sdl/sdl_texture.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace tarvone {

namespace {

// Whether the OpenGL of the renderer's context is a software rasterizer (Mesa's
// llvmpipe, softpipe, swrast): SDL counts every OpenGL renderer as accelerated.
bool DrawsOnTheProcessor() {
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (name == nullptr) return false;
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (std::strstr(name, software) != nullptr) return true;
  }
  return false;
}

// On Linux a GPU shows as a device: a DRM node or NVIDIA's control device. Without one
// any OpenGL is software, and asking for it would start its threads for nothing.
bool NoGpuDevice() {
#ifdef __linux__
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidiactl", error)) return false;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return false;
  }
  return true;
#else
  return false;
#endif
}

bool Accelerated(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_ACCELERATED) == 0) return false;
  return std::strncmp(info.name, "opengl", 6) != 0 || !DrawsOnTheProcessor();
}

}  // namespace

std::unique_ptr<SdlTexture> SdlTexture::For(SDL_Window* window) {
  if (NoGpuDevice()) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) return nullptr;
  if (!Accelerated(renderer)) {
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  return std::unique_ptr<SdlTexture>(new SdlTexture(renderer));
}

std::unique_ptr<SdlTexture> SdlTexture::InSoftware(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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
