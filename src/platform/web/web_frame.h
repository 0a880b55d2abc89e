// The picture for the page's canvas: every pixel through the 16 palette registers into
// RGBA, and only the box of pixels that changed since the last frame sent on.
#pragma once

#include <array>
#include <cstdint>

#include "screen/picture.h"

namespace tarvone {

class WebFrame {
 public:
  // Shows picture; false when nothing differed from the last frame.
  bool Show(const Picture& picture);
  // The next Show sends the whole picture.
  void Forget() { haveShown_ = false; }

 private:
  Picture shown_;
  bool haveShown_ = false;
  std::array<std::uint32_t, Picture::kWidth * Picture::kHeight> rgba_{};
};

}  // namespace tarvone
