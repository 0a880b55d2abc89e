// SDL key events in the PC key table's terms (platform/pc_keys.h). SDL's scancodes are
// USB HID usages, so the translation is all but one to one: AltGr, which SDL may report
// as its own Mode key, is the right Alt.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/pc_keys.h"

namespace tarvone {

std::uint16_t UsageOf(SDL_Scancode scancode);
// SDL's modifier flags (KMOD_...) as the table's modifiers.
KeyModifiers ModifiersOf(std::uint16_t mod);

inline KeyBytes KeyDownBytes(SDL_Scancode scancode, std::uint16_t mod) {
  return KeyDownBytes(UsageOf(scancode), ModifiersOf(mod));
}
inline bool IsKeypadDigitOrPoint(SDL_Scancode scancode) {
  return IsKeypadDigitOrPoint(UsageOf(scancode));
}
inline std::string TextInputBytes(const char* utf8, std::uint16_t mod) {
  return TextInputBytes(std::string(utf8), ModifiersOf(mod));
}
inline bool IsUserBreak(SDL_Scancode scancode, std::uint16_t mod) {
  return IsUserBreak(UsageOf(scancode), ModifiersOf(mod));
}
inline bool IsFullscreenToggle(SDL_Scancode scancode, std::uint16_t mod) {
  return IsFullscreenToggle(UsageOf(scancode), ModifiersOf(mod));
}

}  // namespace tarvone
