// How a frame reaches the window. SdlFrame draws into 32-bit pixels the size of the window
// and names the box that changed; a presenter sends that box to the display.
//   - X11 put (sdl_x11.h): the box straight to the window's X drawable, no round trip.
//   - SDL texture (sdl_texture.h): a streaming texture through SDL's renderer, the one
//     path on Wayland, macOS and Windows, where the renderer is accelerated.
//   - SDL surface (sdl_surface.h): the window's framebuffer, where the only renderer
//     would draw on the processor (no GPU: Mesa's software OpenGL).
// TARVONE_PRESENTER=sdl (or x11) picks one; by default the X11 put where the window is on X.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvone {

class Presenter {
 public:
  virtual ~Presenter() = default;

  // Sizes the pixels to the window's width x height; false when that failed.
  virtual bool Fit(int width, int height) = 0;
  // A colour as a pixel value of the display.
  virtual std::uint32_t Map(std::uint8_t r, std::uint8_t g, std::uint8_t b) const = 0;
  // Sends the box at (x, y), w x h pixels, to the window.
  virtual bool Present(int x, int y, int w, int h) = 0;

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t* Pixels() { return pixels_.data(); }

 protected:
  // Pixels for width x height, rows without padding.
  void Resize(int width, int height) {
    pixels_.assign(static_cast<std::size_t>(width) * height, 0);
    width_ = width;
    height_ = height;
  }

  std::vector<std::uint32_t> pixels_;
  int width_ = 0, height_ = 0;
};

enum class PresenterChoice { Default, X11Put, SdlTexture };

// TARVONE_PRESENTER's choice; an unknown value is named on stderr and the default stands.
PresenterChoice PresenterFromEnvironment();

// The presenter for window: the one chosen when it can serve there, else SDL's;
// nullptr when not even that could be made.
std::unique_ptr<Presenter> CreatePresenter(SDL_Window* window, PresenterChoice choice);

// Through SDL: a texture where a renderer really is accelerated; else the window's
// framebuffer, whose updates sleep between frames; else SDL's software renderer.
std::unique_ptr<Presenter> ThroughSdl(SDL_Window* window);

}  // namespace tarvone
