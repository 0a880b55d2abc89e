// PC keyboard scan codes (set 1), as DOS hands them over after a 0 byte for a key that
// gives no character: the one list the screens, the key scripts and the hosts share.
#pragma once

#include <array>
#include <cstdint>

namespace tarvone::scan {

inline constexpr std::uint8_t ShiftTab = 15;
inline constexpr std::uint8_t AltX = 45;

// F1..F10 are 59..68; with Shift 84..93, with Ctrl 94..103, with Alt 104..113.
inline constexpr std::uint8_t F1 = 59, F3 = 61, F7 = 65, F8 = 66, F10 = 68;
inline constexpr std::uint8_t ShiftF1 = 84, CtrlF1 = 94, AltF1 = 104;
// Alt with the top-row digits 1..9, 0: 120..129.
inline constexpr std::uint8_t Alt1 = 120;

// The grey navigation keys, and the keypad's with Num Lock off.
inline constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77;
inline constexpr std::uint8_t End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83;

// The letter keys A..Z by their place on the keyboard; Alt with a letter gives its code.
inline constexpr std::array<std::uint8_t, 26> Letter = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                        36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                        31, 20, 22, 47, 17, 45, 21, 44};
static_assert(Letter['X' - 'A'] == AltX);

}  // namespace tarvone::scan
