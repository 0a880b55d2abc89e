/*
 * Converts scancodes and modifier flags for the header's inline wrappers.
 */
#include "platform/sdl/sdl_keys.h"

namespace tarvone {

std::uint16_t UsageOf(SDL_Scancode scancode) {
  return scancode == SDL_SCANCODE_MODE ? hid::RightAlt : static_cast<std::uint16_t>(scancode);
}

KeyModifiers ModifiersOf(std::uint16_t mod) {
  KeyModifiers mods;
  // The Shift, Ctrl and Alt masks join left and right bits, so either key counts.
  mods.shift = (mod & KMOD_SHIFT) != 0;
  mods.ctrl = (mod & KMOD_CTRL) != 0;
  mods.alt = (mod & KMOD_ALT) != 0;
  mods.altGr = (mod & KMOD_MODE) != 0;
  mods.numLock = (mod & KMOD_NUM) != 0;
  return mods;
}

}  // namespace tarvone
