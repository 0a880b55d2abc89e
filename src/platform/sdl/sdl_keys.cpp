#include "platform/sdl/sdl_keys.h"

#include <array>

#include "platform/terminal_text.h"

namespace tarvone {

namespace {

// PC scan codes of the letter keys A..Z (set 1, by position on the keyboard).
constexpr std::array<std::uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                      36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                      31, 20, 22, 47, 17, 45, 21, 44};

// An AltGr layout reports Mode; Alt and Ctrl then belong to typing, not to shortcuts.
bool AltHeld(std::uint16_t mod) {
  return (mod & KMOD_ALT) != 0 && (mod & KMOD_MODE) == 0;
}
bool CtrlHeld(std::uint16_t mod) {
  return (mod & KMOD_CTRL) != 0 && (mod & KMOD_MODE) == 0;
}

KeyBytes Char(std::uint8_t code) {
  return KeyBytes{{code, 0}, 1};
}
KeyBytes Extended(std::uint8_t scan) {
  return KeyBytes{{0, scan}, 2};
}

// The grey navigation keys, and the keypad's when Num Lock is off.
int NavigationScan(SDL_Scancode scancode, std::uint16_t mod) {
  switch (scancode) {
    case SDL_SCANCODE_HOME:
      return 71;
    case SDL_SCANCODE_UP:
      return 72;
    case SDL_SCANCODE_PAGEUP:
      return 73;
    case SDL_SCANCODE_LEFT:
      return 75;
    case SDL_SCANCODE_RIGHT:
      return 77;
    case SDL_SCANCODE_END:
      return 79;
    case SDL_SCANCODE_DOWN:
      return 80;
    case SDL_SCANCODE_PAGEDOWN:
      return 81;
    case SDL_SCANCODE_INSERT:
      return 82;
    case SDL_SCANCODE_DELETE:
      return 83;
    default:
      break;
  }
  // With Num Lock on the keypad types digits and the point through text input.
  if ((mod & KMOD_NUM) != 0) return 0;
  switch (scancode) {
    case SDL_SCANCODE_KP_7:
      return 71;
    case SDL_SCANCODE_KP_8:
      return 72;
    case SDL_SCANCODE_KP_9:
      return 73;
    case SDL_SCANCODE_KP_4:
      return 75;
    case SDL_SCANCODE_KP_6:
      return 77;
    case SDL_SCANCODE_KP_1:
      return 79;
    case SDL_SCANCODE_KP_2:
      return 80;
    case SDL_SCANCODE_KP_3:
      return 81;
    case SDL_SCANCODE_KP_0:
      return 82;
    case SDL_SCANCODE_KP_PERIOD:
      return 83;
    default:
      return 0;
  }
}

// Code page 437 code of a Unicode character, 0 when the font has none. Codes below 32
// are control codes when typed, so only 32..255 count.
std::uint8_t Cp437Of(char32_t u) {
  if (u >= 32 && u < 127) return static_cast<std::uint8_t>(u);
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> t{};
    for (int code = 128; code < 256; ++code) {
      const std::string s = Cp437ToUtf8(static_cast<std::uint8_t>(code));
      char32_t v = 0;
      if (s.size() == 2) v = ((s[0] & 0x1F) << 6) | (s[1] & 0x3F);
      if (s.size() == 3) v = ((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
      t[code] = v;
    }
    return t;
  }();
  for (int code = 128; code < 256; ++code) {
    if (table[code] == u) return static_cast<std::uint8_t>(code);
  }
  return 0;
}

}  // namespace

KeyBytes KeyDownBytes(SDL_Scancode scancode, std::uint16_t mod) {
  const bool alt = AltHeld(mod);
  const bool ctrl = CtrlHeld(mod);
  const bool shift = (mod & KMOD_SHIFT) != 0;
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    const int letter = scancode - SDL_SCANCODE_A;
    if (alt) return Extended(kLetterScan[letter]);
    if (ctrl) return Char(static_cast<std::uint8_t>(letter + 1));
    return {};
  }
  if (alt && scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    return Extended(static_cast<std::uint8_t>(120 + (scancode - SDL_SCANCODE_1)));
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    const int n = scancode - SDL_SCANCODE_F1;
    if (alt) return Extended(static_cast<std::uint8_t>(104 + n));
    if (ctrl) return Extended(static_cast<std::uint8_t>(94 + n));
    if (shift) return Extended(static_cast<std::uint8_t>(84 + n));
    return Extended(static_cast<std::uint8_t>(59 + n));
  }
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Char(13);
    case SDL_SCANCODE_ESCAPE:
      return Char(27);
    case SDL_SCANCODE_BACKSPACE:
      return Char(8);
    case SDL_SCANCODE_TAB:
      return shift ? Extended(15) : Char(9);
    default:
      break;
  }
  if (const int scan = NavigationScan(scancode, mod)) {
    return Extended(static_cast<std::uint8_t>(scan));
  }
  return {};
}

bool IsKeypadDigitOrPoint(SDL_Scancode scancode) {
  return (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0) ||
         scancode == SDL_SCANCODE_KP_PERIOD;
}

std::string TextInputBytes(const char* utf8, std::uint16_t mod) {
  std::string out;
  if (AltHeld(mod) || CtrlHeld(mod)) return out;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p != 0) {
    char32_t u = *p;
    int extra = 0;
    if (u >= 0xF0) {
      u &= 0x07;
      extra = 3;
    } else if (u >= 0xE0) {
      u &= 0x0F;
      extra = 2;
    } else if (u >= 0xC0) {
      u &= 0x1F;
      extra = 1;
    }
    ++p;
    for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) u = (u << 6) | (*p & 0x3F);
    if (extra != 0) continue;  // cut short: not a character
    if (const std::uint8_t code = Cp437Of(u)) out.push_back(static_cast<char>(code));
  }
  return out;
}

bool IsUserBreak(SDL_Scancode scancode, std::uint16_t mod) {
  return (scancode == SDL_SCANCODE_PAUSE || scancode == SDL_SCANCODE_CANCEL) &&
         (mod & KMOD_CTRL) != 0;
}

bool IsFullscreenToggle(SDL_Scancode scancode, std::uint16_t mod) {
  return (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) && AltHeld(mod);
}

HeldKeys HeldKeyTracker::State() const {
  HeldKeys s = held_;
  s.rightShift |= tapped_.rightShift;
  s.rightCtrl |= tapped_.rightCtrl;
  s.rightAlt |= tapped_.rightAlt;
  s.capsLock |= tapped_.capsLock;
  s.numLock |= tapped_.numLock;
  s.scrollLock |= tapped_.scrollLock;
  s.sysReq |= tapped_.sysReq;
  s.noCharacterKey |= tapped_.noCharacterKey;
  return s;
}

void HeldKeyTracker::Set(SDL_Scancode scancode, std::uint16_t mod, bool down) {
  bool HeldKeys::*key = nullptr;
  switch (scancode) {
    case SDL_SCANCODE_RSHIFT:
      key = &HeldKeys::rightShift;
      break;
    case SDL_SCANCODE_RCTRL:
      key = &HeldKeys::rightCtrl;
      break;
    case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_MODE:  // AltGr
      key = &HeldKeys::rightAlt;
      break;
    case SDL_SCANCODE_CAPSLOCK:
      key = &HeldKeys::capsLock;
      break;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      key = &HeldKeys::numLock;
      break;
    case SDL_SCANCODE_SCROLLLOCK:
      key = &HeldKeys::scrollLock;
      break;
    case SDL_SCANCODE_SYSREQ:
      key = &HeldKeys::sysReq;
      break;
    case SDL_SCANCODE_PRINTSCREEN:  // SysRq is Alt with this key
      if (!down || (mod & KMOD_ALT) != 0) {
        key = &HeldKeys::sysReq;
      }
      break;
    case SDL_SCANCODE_LGUI:
    case SDL_SCANCODE_RGUI:
    case SDL_SCANCODE_APPLICATION:
    case SDL_SCANCODE_MENU:
      key = &HeldKeys::noCharacterKey;
      break;
    default:
      break;
  }
  if (key == nullptr) return;
  held_.*key = down;
  if (down) tapped_.*key = true;
}

}  // namespace tarvone
