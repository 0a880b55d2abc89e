/*
 * A factory without a window: options are ignored, no host results.
 */
#include "platform/sdl_host.h"

namespace tarvone {

std::unique_ptr<Host> CreateSdlHost(const WindowOptions&) { return nullptr; }

}  // namespace tarvone
