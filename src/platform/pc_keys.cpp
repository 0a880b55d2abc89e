/*
 * Translates key events into the bytes a PC program reads: one character byte, or 0 and a scan
 * code. Two routes complement each other: KeyDownBytes handles command keys and shortcuts and
 * gives nothing for plain letters, which come through TextInputBytes instead. Both judge Alt and
 * Ctrl by the same AltHeld and CtrlHeld tests, so an Alt+letter press yields its scan code without
 * a character as well. HeldKeyTracker separately records which special keys are held or were
 * tapped.
 */
#include "platform/pc_keys.h"

#include <array>

#include "host/scan_codes.h"
#include "host/terminal_text.h"

namespace tarvone {

namespace {

// AltGr composes characters on many layouts, so with altGr set neither Alt nor Ctrl counts and the
// text route stays open.
bool AltHeld(KeyModifiers mods) {
  return mods.alt && !mods.altGr;
}
bool CtrlHeld(KeyModifiers mods) {
  return mods.ctrl && !mods.altGr;
}

KeyBytes Char(std::uint8_t code) {
  return KeyBytes{{code, 0}, 1};
}
KeyBytes Extended(std::uint8_t scan) {
  return KeyBytes{{0, scan}, 2};
}

// The grey navigation keys, and the keypad's when Num Lock is off.
int NavigationScan(std::uint16_t usage, KeyModifiers mods) {
  switch (usage) {
    case hid::Home:
      return scan::Home;
    case hid::Up:
      return scan::Up;
    case hid::PageUp:
      return scan::PgUp;
    case hid::Left:
      return scan::Left;
    case hid::Right:
      return scan::Right;
    case hid::End:
      return scan::End;
    case hid::Down:
      return scan::Down;
    case hid::PageDown:
      return scan::PgDn;
    case hid::Insert:
      return scan::Ins;
    case hid::Delete:
      return scan::Del;
    default:
      break;
  }
  // With Num Lock on the keypad types digits and the point as text.
  if (mods.numLock || !IsKeypadDigitOrPoint(usage)) return 0;
  // Keypad 1..9, 0 and the point, in usage order.
  static constexpr std::array<std::uint8_t, 11> kKeypadScan = {
      scan::End,  scan::Down, scan::PgDn, scan::Left, 0,        scan::Right,
      scan::Home, scan::Up,   scan::PgUp, scan::Ins,  scan::Del};
  // The keypad's 5 has the entry 0, which the caller takes as no key; its 7 is index 6,
  // scan::Home.
  return kKeypadScan[usage - hid::Keypad1];
}

// Code page 437 code of a Unicode character, 0 when the font has none. Codes below 32
// are control codes when typed, so only 32..255 count.
std::uint8_t Cp437Of(char32_t u) {
  // Printable ASCII has the same codes in both sets, so only 128 to 255 need the table.
  if (u >= 32 && u < 127) return static_cast<std::uint8_t>(u);
  static const std::array<char32_t, 256> kTable = [] {
    std::array<char32_t, 256> t{};
    for (int code = 128; code < 256; ++code) {
      const std::string s = Cp437ToUtf8(static_cast<std::uint8_t>(code));
      char32_t v = 0;
      // Rebuilds the code point from its UTF-8 bytes: C3 A9 gives 3 << 6 | 0x29, which is 0xE9.
      // The masks also undo sign extension where char is signed.
      if (s.size() == 2) v = ((s[0] & 0x1F) << 6) | (s[1] & 0x3F);
      if (s.size() == 3) v = ((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
      t[code] = v;
    }
    return t;
  }();
  for (int code = 128; code < 256; ++code) {
    if (kTable[code] == u) return static_cast<std::uint8_t>(code);
  }
  return 0;
}

}  // namespace

KeyBytes KeyDownBytes(std::uint16_t usage, KeyModifiers mods) {
  const bool alt = AltHeld(mods);
  const bool ctrl = CtrlHeld(mods);
  if (usage >= hid::A && usage <= hid::Z) {
    const int letter = usage - hid::A;
    if (alt) return Extended(scan::Letter[letter]);
    // Ctrl+A to Ctrl+Z are 1 to 26, so Ctrl+C gives 3. Alt is tested first and wins when both are
    // held.
    if (ctrl) return Char(static_cast<std::uint8_t>(letter + 1));
    // Left to the text route; bytes from here as well would type the letter twice.
    return {};
  }
  if (alt && usage >= hid::Digit1 && usage <= hid::Digit0) {
    // The digit usages run from 1 to 9 and then 0, so Alt+0 is scan::Alt1 + 9.
    return Extended(static_cast<std::uint8_t>(scan::Alt1 + (usage - hid::Digit1)));
  }
  if (usage >= hid::F1 && usage <= hid::F10) {
    const int n = usage - hid::F1;
    if (alt) return Extended(static_cast<std::uint8_t>(scan::AltF1 + n));
    if (ctrl) return Extended(static_cast<std::uint8_t>(scan::CtrlF1 + n));
    if (mods.shift) return Extended(static_cast<std::uint8_t>(scan::ShiftF1 + n));
    return Extended(static_cast<std::uint8_t>(scan::F1 + n));
  }
  switch (usage) {
    case hid::Enter:
    case hid::KeypadEnter:
      return Char(13);
    case hid::Escape:
      return Char(27);
    case hid::Backspace:
      return Char(8);
    case hid::Tab:
      return mods.shift ? Extended(scan::ShiftTab) : Char(9);
    default:
      break;
  }
  if (const int scan = NavigationScan(usage, mods)) {
    return Extended(static_cast<std::uint8_t>(scan));
  }
  return {};
}

bool IsKeypadDigitOrPoint(std::uint16_t usage) {
  return usage >= hid::Keypad1 && usage <= hid::KeypadPoint;
}

std::string TextInputBytes(const std::string& utf8, KeyModifiers mods) {
  std::string out;
  if (AltHeld(mods) || CtrlHeld(mods)) return out;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.c_str());
  while (*p != 0) {
    char32_t u = *p;
    int extra = 0;
    // The lead byte tells how many continuation bytes follow: E2 82 AC has two and gives 0x20AC.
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
    // The ending null fails the continuation test, so a sequence cut short isn't read past the
    // end. A byte that breaks a sequence isn't consumed, and decoding resumes with it.
    for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) u = (u << 6) | (*p & 0x3F);
    if (extra != 0) continue;  // cut short: not a character
    out += TypedBytes(u, mods);
  }
  return out;
}

std::string TypedBytes(char32_t character, KeyModifiers mods) {
  if (AltHeld(mods) || CtrlHeld(mods)) return "";
  const std::uint8_t code = Cp437Of(character);
  return code != 0 ? std::string(1, static_cast<char>(code)) : std::string();
}

bool IsUserBreak(std::uint16_t usage, KeyModifiers mods) {
  return (usage == hid::Pause || usage == hid::Cancel) && mods.ctrl;
}

// KeyDownBytes gives 13 for Enter whatever the modifiers, so a caller that wants the toggle alone
// has to test this first.
bool IsFullscreenToggle(std::uint16_t usage, KeyModifiers mods) {
  return (usage == hid::Enter || usage == hid::KeypadEnter) && AltHeld(mods);
}

// Joins the keys down now with the recorded taps, so a press and release between two looks still
// shows.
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

void HeldKeyTracker::Set(std::uint16_t usage, KeyModifiers mods, bool down) {
  bool HeldKeys::*key = nullptr;
  switch (usage) {
    case hid::RightShift:
      key = &HeldKeys::rightShift;
      break;
    case hid::RightCtrl:
      key = &HeldKeys::rightCtrl;
      break;
    case hid::RightAlt:  // and AltGr
      key = &HeldKeys::rightAlt;
      break;
    case hid::CapsLock:
      key = &HeldKeys::capsLock;
      break;
    case hid::NumLock:
      key = &HeldKeys::numLock;
      break;
    case hid::ScrollLock:
      key = &HeldKeys::scrollLock;
      break;
    case hid::SysReq:
      key = &HeldKeys::sysReq;
      break;
    case hid::PrintScreen:  // SysRq is Alt with this key
      // A release counts even without Alt, so letting go of Alt first doesn't leave sysReq held.
      if (!down || mods.alt) key = &HeldKeys::sysReq;
      break;
    case hid::LeftGui:
    case hid::RightGui:
    case hid::Application:
    case hid::Menu:
      key = &HeldKeys::noCharacterKey;
      break;
    default:
      break;
  }
  if (key == nullptr) return;
  held_.*key = down;
  // A release clears only held_; the tap stays recorded.
  if (down) tapped_.*key = true;
}

}  // namespace tarvone
