// The X server connection under an SDL window, kept apart because the X headers define
// macros (Expose, None, Status...) that clash with ordinary names.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/sdl/presenter.h"

namespace tarvone {

// The socket of the X connection the window's events arrive on, or -1 when the window
// is not on X.
int XConnectionOf(SDL_Window* window);

// Whether Xlib holds events SDL has not read yet (without reading the socket). True
// when that cannot be known, so the caller pumps SDL's events.
bool XlibHoldsEvents(SDL_Window* window);

// Whether a window manager runs that can make the window full screen. False only for a
// window on an X server where none does (a bare server, a kiosk): SDL's full screen then
// asks in vain and reports the desktop's size for a window that kept its own.
bool HasWindowManager(SDL_Window* window);

// Frames straight to the window's X drawable: a put of the changed box and a flush. SDL's
// window surface follows every update with an XSync, a round trip that wakes the program
// a second time for every blink of the cursor; a plain put needs no reply.
class X11Canvas final : public Presenter {
 public:
  // nullptr when the window is not on X or its visual has no red, green and blue masks
  // (then SDL's texture serves).
  static std::unique_ptr<X11Canvas> For(SDL_Window* window);
  ~X11Canvas() override;

  // False when the visual has not 32 bits a pixel.
  bool Fit(int width, int height) override;
  // A colour as a pixel value of the window's visual.
  std::uint32_t Map(std::uint8_t r, std::uint8_t g, std::uint8_t b) const override;
  // A put of the box and a flush of the connection.
  bool Present(int x, int y, int w, int h) override;

 private:
  struct Xlib;
  explicit X11Canvas(std::unique_ptr<Xlib> x);

  std::unique_ptr<Xlib> x_;
};

}  // namespace tarvone
