// The picture in the window: every pixel through the 16 palette registers, scaled by a
// whole number and centred, the border register's colour all round. Only what changed
// since the last frame is converted and handed to the presenter (frame_presenter.h). Shared by the
// window hosts: each brings its presenters and tells the frame its window's size.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/frame_presenter.h"
#include "screen/picture.h"

namespace tarvone {

// Border on each side of the picture, in picture pixels (the VGA's overscan).
inline constexpr int kBorderPixels = 8;

// The window for a display whose usable area is width x height: the largest whole scale
// at which the picture itself fits, with as much of the border (kBorderPixels at that
// scale) as the area leaves room for. Scale 1 with the whole border when the area is
// unknown (0 x 0) or smaller than the picture.
struct WindowFit {
  int scale, width, height;
};
WindowFit FitWindow(int width, int height);
// The window at a scale asked for: the picture and the whole border.
WindowFit WindowAtScale(int scale);

// What the frame asks of the window it draws in.
class FrameWindow {
 public:
  virtual ~FrameWindow() = default;
  // The window's size in pixels.
  virtual void Size(int& width, int& height) = 0;
  // A presenter to go on with when the one in use cannot serve the window's size.
  virtual std::unique_ptr<Presenter> FallbackPresenter() = 0;
};

class WindowFrame {
 public:
  void Attach(FrameWindow* window, std::unique_ptr<Presenter> presenter);
  void Detach();
  // Shows picture, looking only at its dirty box while the colours stay the same; true
  // when a frame went to the display.
  bool Show(const Picture& picture);
  // The window was uncovered: send the last frame again.
  bool Expose();
  // The window's size changed: draw everything anew at the new scale.
  bool Resize();

 private:
  bool Draw(int x0, int y0, int x1, int y1, bool all);
  // The presenter's pixels sized to the window; false when there are none to draw into.
  bool Acquire();
  std::uint32_t Colour(std::uint8_t code) const;
  // Sends box of the pixels to the display, or all of them for nullptr.
  bool Send(const PixelRect* box);

  FrameWindow* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  std::uint32_t colours_[16] = {};   // the palette registers as pixel values of the display
  std::vector<std::uint32_t> line_;  // one scaled line of a box
  Picture shown_;
  bool haveShown_ = false;
  bool pixelsCurrent_ = false;  // the presenter's pixels hold shown_ as it is
};

}  // namespace tarvone
