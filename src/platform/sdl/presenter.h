// How a frame reaches the SDL window: the presenters (platform/frame_presenter.h) of this
// host, and the choice between them.
//   - X11 put (sdl_x11.h): the box straight to the window's X drawable, no round trip.
//   - SDL texture (sdl_texture.h): a streaming texture through SDL's renderer, the one
//     path on Wayland, macOS and Windows, where the renderer is accelerated.
//   - SDL surface (sdl_surface.h): the window's framebuffer, where the only renderer
//     would draw on the processor (no GPU: Mesa's software OpenGL).
// TARVONE_PRESENTER=sdl (or x11) picks one; by default the X11 put where the window is on X.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/frame_presenter.h"
#include "platform/window_frame.h"

namespace tarvone {

enum class PresenterChoice { Default, X11Put, SdlTexture };

// TARVONE_PRESENTER's choice; an unknown value is named on stderr and the default stands.
PresenterChoice PresenterFromEnvironment();

// The presenter for window: the one chosen when it can serve there, else SDL's;
// nullptr when not even that could be made.
std::unique_ptr<Presenter> CreatePresenter(SDL_Window* window, PresenterChoice choice);

// Through SDL: a texture where a renderer really is accelerated; else the window's
// framebuffer, whose updates sleep between frames; else SDL's software renderer.
std::unique_ptr<Presenter> ThroughSdl(SDL_Window* window);

// The SDL window as the frame (platform/window_frame.h) sees it.
class SdlFrameWindow final : public FrameWindow {
 public:
  SDL_Window* window = nullptr;

  void Size(int& width, int& height) override { SDL_GetWindowSize(window, &width, &height); }
  std::unique_ptr<Presenter> FallbackPresenter() override { return ThroughSdl(window); }
};

}  // namespace tarvone
