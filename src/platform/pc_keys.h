// The PC keyboard as DOS's direct console input saw it: for a key named by its position,
// the bytes the program reads (a character code, or 0 and then the scan code), and the
// keys the help viewer counts as held. Keys are named by their USB HID usage (keyboard
// page 7), which both SDL's scancodes and the web's KeyboardEvent.code stand for, so the
// window and the web page share this one table.
#pragma once

#include <cstdint>
#include <string>

#include "host/host.h"

namespace tarvone {

// USB HID usages of the keys the table knows.
namespace hid {
inline constexpr std::uint16_t A = 0x04, X = 0x1B, Z = 0x1D, Digit1 = 0x1E, Digit0 = 0x27;
inline constexpr std::uint16_t Enter = 0x28, Escape = 0x29, Backspace = 0x2A, Tab = 0x2B;
inline constexpr std::uint16_t Space = 0x2C, CapsLock = 0x39, F1 = 0x3A, F10 = 0x43;
inline constexpr std::uint16_t PrintScreen = 0x46, ScrollLock = 0x47, Pause = 0x48;
inline constexpr std::uint16_t Insert = 0x49, Home = 0x4A, PageUp = 0x4B, Delete = 0x4C;
inline constexpr std::uint16_t End = 0x4D, PageDown = 0x4E, Right = 0x4F, Left = 0x50;
inline constexpr std::uint16_t Down = 0x51, Up = 0x52, NumLock = 0x53, KeypadEnter = 0x58;
inline constexpr std::uint16_t Keypad1 = 0x59, Keypad5 = 0x5D, Keypad9 = 0x61, Keypad0 = 0x62;
inline constexpr std::uint16_t KeypadPoint = 0x63, Application = 0x65, Menu = 0x76;
inline constexpr std::uint16_t SysReq = 0x9A, Cancel = 0x9B;
inline constexpr std::uint16_t LeftCtrl = 0xE0, LeftShift = 0xE1, LeftAlt = 0xE2;
inline constexpr std::uint16_t LeftGui = 0xE3, RightCtrl = 0xE4, RightShift = 0xE5;
inline constexpr std::uint16_t RightAlt = 0xE6, RightGui = 0xE7;
}  // namespace hid

// The modifiers in force with a key, as the host sees them.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // AltGr on a layout that types with it: Alt and Ctrl then belong to typing, not to
  // shortcuts.
  bool altGr = false;
  bool numLock = false;
};

// Up to two bytes: {code} or {0, scan code}; count 0 for a key that gives nothing here
// (printable characters come from the typed text instead).
struct KeyBytes {
  std::uint8_t bytes[2] = {0, 0};
  int count = 0;
};

KeyBytes KeyDownBytes(std::uint16_t usage, KeyModifiers mods);

// A keypad digit or point: a character when it types one, else a navigation key. The
// host decides by the text the key gave, not by a Num Lock flag that may lag behind.
bool IsKeypadDigitOrPoint(std::uint16_t usage);

// Typed text in code page 437; characters the screen font lacks are dropped, and so is
// everything while Alt or Ctrl is held (Alt-X must not also type an x).
std::string TextInputBytes(const std::string& utf8, KeyModifiers mods);
// The same for one typed character (a Unicode code point).
std::string TypedBytes(char32_t character, KeyModifiers mods);

// Ctrl-Break: the user break.
bool IsUserBreak(std::uint16_t usage, KeyModifiers mods);
// Alt-Enter: full screen on and off; gives no key.
bool IsFullscreenToggle(std::uint16_t usage, KeyModifiers mods);

// Held right-hand modifiers, lock keys (while physically down, not their lock state),
// SysRq and keys without a character, from key-down and key-up events. A key pressed
// and let go between two looks still counts once, so a quick tap is not missed.
class HeldKeyTracker {
 public:
  void KeyDown(std::uint16_t usage, KeyModifiers mods) { Set(usage, mods, true); }
  void KeyUp(std::uint16_t usage, KeyModifiers mods) { Set(usage, mods, false); }
  // Held now, or pressed since the last ForgetTaps.
  HeldKeys State() const;
  // Called when a key byte is read and after each look, so only presses after it count.
  void ForgetTaps() { tapped_ = HeldKeys{}; }
  // The help viewer's look: State, then ForgetTaps.
  HeldKeys Look() {
    const HeldKeys state = State();
    ForgetTaps();
    return state;
  }
  // Key-ups are lost while another window has the focus.
  void Clear() { held_ = tapped_ = HeldKeys{}; }

 private:
  void Set(std::uint16_t usage, KeyModifiers mods, bool down);
  HeldKeys held_;
  HeldKeys tapped_;
};

}  // namespace tarvone
