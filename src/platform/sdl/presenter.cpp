/*
 * Chooses how frames reach an SDL window by trying candidates in turn until one can be made. The
 * environment supplies a preference, CreatePresenter acts on it, and ThroughSdl is both its second
 * step and the fallback SdlFrameWindow hands out later.
 */
#include "platform/sdl/presenter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/outside_text.h"
#include "platform/sdl/sdl_surface.h"
#include "platform/sdl/sdl_texture.h"
#include "platform/sdl/sdl_x11.h"

namespace tarvone {

PresenterChoice PresenterFromEnvironment() {
  const char* value = std::getenv("TARVONE_PRESENTER");
  if (value == nullptr || *value == '\0') return PresenterChoice::Default;
  const std::string name = value;
  if (name == "x11") return PresenterChoice::X11Put;
  if (name == "sdl") return PresenterChoice::SdlTexture;
  std::fprintf(stderr, "tarvone: TARVONE_PRESENTER=%s: not x11 or sdl; the default serves\n",
               PrintableText(name).c_str());
  return PresenterChoice::Default;
}

std::unique_ptr<Presenter> CreatePresenter(SDL_Window* window, PresenterChoice choice) {
  // Default and X11Put take the same path, so x11 asked for where it cannot serve still ends in
  // ThroughSdl.
  if (choice != PresenterChoice::SdlTexture) {
    if (std::unique_ptr<Presenter> put = X11Canvas::For(window)) return put;
  }
  return ThroughSdl(window);
}

std::unique_ptr<Presenter> ThroughSdl(SDL_Window* window) {
  if (std::unique_ptr<Presenter> texture = SdlTexture::For(window)) return texture;
  if (std::unique_ptr<Presenter> surface = SdlSurface::For(window)) return surface;
  return SdlTexture::InSoftware(window);
}

}  // namespace tarvone
