// How a window host's frame reaches the display, in the host's own terms: 32-bit pixels
// the size of the window, drawn by WindowFrame (platform/window_frame.h), and the box of
// them that changed, which the presenter sends. A window host brings one presenter for
// its display system: an X11 put and SDL's texture or framebuffer on the SDL window
// (platform/sdl/presenter.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvone {

// A box of the window's pixels: left, top, width and height.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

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

}  // namespace tarvone
