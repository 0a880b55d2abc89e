// PC keyboard bytes from SDL key events: what DOS's direct console input would return
// for the same key (a character code, or 0 and the scan code), and the keys the help
// viewer counts as held.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/host.h"

namespace tarvone {

// Up to two bytes: {code} or {0, scan code}; count 0 for a key that gives nothing here
// (printable characters come from text input instead).
struct KeyBytes {
  std::uint8_t bytes[2] = {0, 0};
  int count = 0;
};

KeyBytes KeyDownBytes(SDL_Scancode scancode, std::uint16_t mod);

// A keypad digit or point: a character when text input follows its key-down, else a
// navigation key. The text decides, not SDL's Num Lock flag: that one flips when Num
// Lock goes down, the X server's when it comes up, so the two can disagree.
bool IsKeypadDigitOrPoint(SDL_Scancode scancode);

// Text input in code page 437; characters the screen font lacks are dropped, and so is
// everything while Alt or Ctrl is held (Alt-X must not also type an x).
std::string TextInputBytes(const char* utf8, std::uint16_t mod);

// Ctrl-Break: the user break.
bool IsUserBreak(SDL_Scancode scancode, std::uint16_t mod);
// Alt-Enter: full screen on and off; gives no key.
bool IsFullscreenToggle(SDL_Scancode scancode, std::uint16_t mod);

// Held right-hand modifiers, lock keys (while physically down, not their lock state),
// SysRq and keys without a character, from key-down and key-up events. A key pressed
// and let go between two looks still counts once, so a quick tap is not missed.
class HeldKeyTracker {
 public:
  void KeyDown(SDL_Scancode scancode, std::uint16_t mod) { Set(scancode, mod, true); }
  void KeyUp(SDL_Scancode scancode, std::uint16_t mod) { Set(scancode, mod, false); }
  // Held now, or pressed since the last ForgetTaps.
  HeldKeys State() const;
  // Called when a key byte is read and after each look, so only presses after it count.
  void ForgetTaps() { tapped_ = HeldKeys{}; }
  // Key-ups are lost while another window has the focus.
  void Clear() { held_ = tapped_ = HeldKeys{}; }

 private:
  void Set(SDL_Scancode scancode, std::uint16_t mod, bool down);
  HeldKeys held_;
  HeldKeys tapped_;
};

}  // namespace tarvone
