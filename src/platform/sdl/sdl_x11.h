// The X server connection under an SDL window, kept apart because the X headers define
// macros (Expose, None, Status...) that clash with ordinary names.
#pragma once

#include <SDL.h>

namespace tarvone {

// The socket of the X connection the window's events arrive on, or -1 when the window
// is not on X.
int XConnectionOf(SDL_Window* window);

}  // namespace tarvone
