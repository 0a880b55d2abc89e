/*
 * Checks the translation of SDL key events into the bytes and key states of a PC keyboard. Input
 * takes two paths: key-down events give control keys and two-byte extended keys, and text input
 * gives characters. A key must not type on both, so many cases expect nothing from one path
 * because the other supplies the byte. Held keys are a third matter, followed by a tracker that is
 * fed key-down and key-up events and asked for its state.
 */
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvone {
namespace {

// Copies just the count bytes in use, so a key that gives nothing compares equal to an empty list.
std::vector<std::uint8_t> BytesOf(const KeyBytes& key) {
  return std::vector<std::uint8_t>(key.bytes, key.bytes + key.count);
}

TEST(SdlKeysTest, KeyDownGivesTheBytesOfAPcKeyboard) {
  using B = std::vector<std::uint8_t>;
  // One key press: the modifiers are those in force when the key goes down, and an empty byte list
  // means that the press types nothing by itself.
  struct Case {
    const char* name;
    SDL_Scancode scancode;
    std::uint16_t mod;
    B bytes;
  } const cases[] = {
      {"Enter", SDL_SCANCODE_RETURN, KMOD_NONE, {13}},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, KMOD_NUM, {13}},
      {"Esc", SDL_SCANCODE_ESCAPE, KMOD_NONE, {27}},
      {"Backspace", SDL_SCANCODE_BACKSPACE, KMOD_NONE, {8}},
      {"Tab", SDL_SCANCODE_TAB, KMOD_NONE, {9}},
      {"F1", SDL_SCANCODE_F1, KMOD_NONE, {0, 59}},
      {"F3", SDL_SCANCODE_F3, KMOD_NONE, {0, 61}},
      {"F7", SDL_SCANCODE_F7, KMOD_NONE, {0, 65}},
      {"F8", SDL_SCANCODE_F8, KMOD_NUM | KMOD_CAPS, {0, 66}},
      {"F10", SDL_SCANCODE_F10, KMOD_NONE, {0, 68}},
      {"Home", SDL_SCANCODE_HOME, KMOD_NONE, {0, 71}},
      {"Up", SDL_SCANCODE_UP, KMOD_NONE, {0, 72}},
      {"PgUp", SDL_SCANCODE_PAGEUP, KMOD_NONE, {0, 73}},
      {"Left", SDL_SCANCODE_LEFT, KMOD_NONE, {0, 75}},
      {"Right", SDL_SCANCODE_RIGHT, KMOD_NONE, {0, 77}},
      {"End", SDL_SCANCODE_END, KMOD_NONE, {0, 79}},
      {"Down", SDL_SCANCODE_DOWN, KMOD_NUM, {0, 80}},
      {"PgDn", SDL_SCANCODE_PAGEDOWN, KMOD_NONE, {0, 81}},
      {"Ins", SDL_SCANCODE_INSERT, KMOD_NONE, {0, 82}},
      {"Del", SDL_SCANCODE_DELETE, KMOD_NONE, {0, 83}},
      {"left Alt-X", SDL_SCANCODE_X, KMOD_LALT, {0, 45}},
      {"right Alt-X", SDL_SCANCODE_X, KMOD_RALT, {0, 45}},
      {"Alt-Q, top row", SDL_SCANCODE_Q, KMOD_LALT, {0, 16}},
      {"Alt-A, home row", SDL_SCANCODE_A, KMOD_LALT, {0, 30}},
      {"Alt-M, bottom row", SDL_SCANCODE_M, KMOD_LALT, {0, 50}},
      {"Alt-1", SDL_SCANCODE_1, KMOD_LALT, {0, 120}},
      {"Shift-F1", SDL_SCANCODE_F1, KMOD_LSHIFT, {0, 84}},
      {"Ctrl-A", SDL_SCANCODE_A, KMOD_LCTRL, {1}},
      // The keypad without Num Lock is the navigation block; with it, text input types.
      {"keypad 8, Num Lock off", SDL_SCANCODE_KP_8, KMOD_NONE, {0, 72}},
      {"keypad 1, Num Lock off", SDL_SCANCODE_KP_1, KMOD_NONE, {0, 79}},
      {"keypad point, Num Lock off", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, {0, 83}},
      {"keypad 8, Num Lock on", SDL_SCANCODE_KP_8, KMOD_NUM, {}},
      {"keypad point, Num Lock on", SDL_SCANCODE_KP_PERIOD, KMOD_NUM, {}},
      {"keypad 5, Num Lock off", SDL_SCANCODE_KP_5, KMOD_NONE, {}},
      // Characters come from text input only.
      {"x", SDL_SCANCODE_X, KMOD_NONE, {}},
      {"digit", SDL_SCANCODE_7, KMOD_LSHIFT, {}},
      {"Space", SDL_SCANCODE_SPACE, KMOD_NONE, {}},
      {"AltGr-Q types, is no Alt key", SDL_SCANCODE_Q, KMOD_RALT | KMOD_MODE, {}},
      {"left Shift alone", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, {}},
      {"Windows key", SDL_SCANCODE_LGUI, KMOD_LGUI, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The modifiers decide between results for the same key: F1 gives 0, 59 and with Shift 0, 84.
    // Right Alt with X counts as Alt, but right Alt together with the Mode flag is AltGr and gives
    // nothing here.
    EXPECT_EQ(BytesOf(KeyDownBytes(c.scancode, c.mod)), c.bytes);
  }
}

// The other half of the split: Alt-X has already given 0, 45 on key down, so the x that SDL also
// sends as text must be dropped. AltGr is let through, as its characters come by this path alone.
// Text without a code page 437 glyph, or cut off inside a UTF-8 sequence, gives no byte.
TEST(SdlKeysTest, TextInputTypesCodePage437UnlessAltOrCtrlIsHeld) {
  struct Case {
    const char* name;
    const char* utf8;
    std::uint16_t mod;
    std::string bytes;
  } const cases[] = {
      {"digits and point", "12.5", KMOD_NONE, "12.5"},
      {"blank", " ", KMOD_NONE, " "},
      {"shifted letter", "E", KMOD_LSHIFT, "E"},
      {"e acute", "\xC3\xA9", KMOD_NONE, "\x82"},
      {"degree sign", "\xC2\xB0", KMOD_NONE, "\xF8"},
      {"no such glyph: euro", "\xE2\x82\xAC", KMOD_NONE, ""},
      {"Alt-X sends an x too", "x", KMOD_LALT, ""},
      {"right Alt", "x", KMOD_RALT, ""},
      {"Ctrl", "c", KMOD_RCTRL, ""},
      {"AltGr types", "@", KMOD_RALT | KMOD_MODE, "@"},
      {"cut-short sequence", "\xC3", KMOD_NONE, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextInputBytes(c.utf8, c.mod), c.bytes);
  }
}

TEST(SdlKeysTest, BreakAndFullScreenNeedTheirModifier) {
  EXPECT_TRUE(IsUserBreak(SDL_SCANCODE_PAUSE, KMOD_LCTRL));
  EXPECT_FALSE(IsUserBreak(SDL_SCANCODE_PAUSE, KMOD_NONE));
  EXPECT_TRUE(IsFullscreenToggle(SDL_SCANCODE_RETURN, KMOD_LALT));
  EXPECT_FALSE(IsFullscreenToggle(SDL_SCANCODE_RETURN, KMOD_NONE));
}

// The help viewer closes on these while they are down; left Shift, Ctrl and Alt never
// count, and a lock key counts only while pressed, not while its light is on.
TEST(SdlKeysTest, HeldKeysAreTheRightHandModifiersLockKeysAndKeysWithoutCharacter) {
  struct Case {
    const char* name;
    SDL_Scancode scancode;
    std::uint16_t mod;
    // A pointer to member, so that each row can name the flag its key must set.
    bool HeldKeys::*flag;
  } const held[] = {
      {"right Shift", SDL_SCANCODE_RSHIFT, KMOD_RSHIFT, &HeldKeys::rightShift},
      {"right Ctrl", SDL_SCANCODE_RCTRL, KMOD_RCTRL, &HeldKeys::rightCtrl},
      {"right Alt", SDL_SCANCODE_RALT, KMOD_RALT, &HeldKeys::rightAlt},
      {"AltGr as SDL's Mode key", SDL_SCANCODE_MODE, KMOD_MODE, &HeldKeys::rightAlt},
      {"Caps Lock", SDL_SCANCODE_CAPSLOCK, KMOD_NONE, &HeldKeys::capsLock},
      {"Num Lock", SDL_SCANCODE_NUMLOCKCLEAR, KMOD_NONE, &HeldKeys::numLock},
      {"Scroll Lock", SDL_SCANCODE_SCROLLLOCK, KMOD_NONE, &HeldKeys::scrollLock},
      {"SysRq", SDL_SCANCODE_SYSREQ, KMOD_NONE, &HeldKeys::sysReq},
      {"Alt-Print Screen", SDL_SCANCODE_PRINTSCREEN, KMOD_LALT, &HeldKeys::sysReq},
      {"left Windows", SDL_SCANCODE_LGUI, KMOD_LGUI, &HeldKeys::noCharacterKey},
      {"right Windows", SDL_SCANCODE_RGUI, KMOD_RGUI, &HeldKeys::noCharacterKey},
      {"menu key", SDL_SCANCODE_APPLICATION, KMOD_NONE, &HeldKeys::noCharacterKey},
  };
  for (const Case& c : held) {
    SCOPED_TRACE(c.name);
    HeldKeyTracker tracker;
    // The order matters: down, up, then forget. The flag outlives the key-up until ForgetTaps is
    // called, so a program that looks seldom still sees a short tap.
    tracker.KeyDown(UsageOf(c.scancode), ModifiersOf(c.mod));
    EXPECT_TRUE(tracker.State().*c.flag);
    tracker.KeyUp(UsageOf(c.scancode), ModifiersOf(c.mod));
    EXPECT_TRUE(tracker.State().*c.flag) << "a tap between two looks still counts";
    tracker.ForgetTaps();
    EXPECT_FALSE(tracker.State().Any());
  }
  // Keys that must set no flag. Print Screen is among them because it counts as SysRq only
  // together with Alt, as in the table above.
  for (SDL_Scancode left : {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LCTRL, SDL_SCANCODE_LALT,
                            SDL_SCANCODE_PRINTSCREEN, SDL_SCANCODE_A}) {
    SCOPED_TRACE(SDL_GetScancodeName(left));
    HeldKeyTracker tracker;
    tracker.KeyDown(UsageOf(left), ModifiersOf(KMOD_NONE));
    EXPECT_FALSE(tracker.State().Any());
  }
  HeldKeyTracker lostFocus;
  lostFocus.KeyDown(UsageOf(SDL_SCANCODE_RSHIFT), ModifiersOf(KMOD_RSHIFT));
  // No key-up comes before this: Clear must drop even a key that is still recorded as down.
  lostFocus.Clear();
  EXPECT_FALSE(lostFocus.State().Any());
}

}  // namespace
}  // namespace tarvone
