// The picture on the window's surface: every pixel through the 16 palette registers,
// scaled by a whole number and centred, the border register's colour all round.
// Only what changed since the last frame is converted and sent to the display.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/sdl/sdl_x11.h"
#include "screen/picture.h"

namespace tarvone {

// Border on each side of the picture, in picture pixels (the VGA's overscan).
inline constexpr int kBorderPixels = 8;

// The largest whole scale at which the picture and its border fit in width x height.
int LargestScale(int width, int height);

class SdlFrame {
 public:
  void Attach(SDL_Window* window);
  void Detach();
  // Shows picture, looking only at its dirty box while the colours stay the same; true
  // when a frame went to the display.
  bool Show(const Picture& picture);
  // The window was uncovered: send the last frame again.
  bool Expose();
  // The window's size changed: draw everything anew at the new scale.
  bool Resize();

 private:
  // The pixels frames are drawn into: the X canvas's, or the window surface's.
  struct Target {
    Uint8* pixels;
    int pitch, w, h, bytes;
  };
  bool Draw(int x0, int y0, int x1, int y1, bool all);
  bool Acquire(Target& target);
  void Release();
  Uint32 Colour(Uint8 code) const;
  // Sends box of the target to the display, or all of it for nullptr.
  bool Send(const SDL_Rect* box);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<X11Canvas> canvas_;  // on X; else the window surface
  Uint32 colours_[16] = {};            // the palette registers as pixel values of the target
  std::vector<Uint32> line_;           // one scaled line of a box
  Picture shown_;
  bool haveShown_ = false;
  bool surfaceCurrent_ = false;  // the surface holds shown_ as it is
};

}  // namespace tarvone
