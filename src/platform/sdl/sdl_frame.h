// The picture on the window's surface: every pixel through the 16 palette registers,
// scaled by a whole number and centred, the border register's colour all round.
// Only what changed since the last frame is converted and sent to the display.
#pragma once

#include <SDL.h>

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
  // Shows picture; true when a frame went to the display.
  bool Show(const Picture& picture);
  // The window was uncovered: send the last frame again.
  bool Expose();
  // The window's size changed: draw everything anew at the new scale.
  bool Resize();

 private:
  bool Draw(int x0, int y0, int x1, int y1, bool all);

  SDL_Window* window_ = nullptr;
  Picture shown_;
  bool haveShown_ = false;
  bool surfaceCurrent_ = false;  // the surface holds shown_ as it is
};

}  // namespace tarvone
