// The desktop host: an SDL2 window that shows the picture through the palette
// registers, keys from the keyboard, the tone through SDL audio.
#pragma once

#include <memory>

#include "host/host.h"

namespace tarvone {

struct WindowOptions {
  int scale = 0;  // 0: the largest whole scale that fits the desktop
  bool fullscreen = false;
};

// nullptr when this build has no window support.
std::unique_ptr<Host> CreateSdlHost(const WindowOptions& options);

}  // namespace tarvone
