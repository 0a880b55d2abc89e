// Attributes for WriteAttrText that several screens share. Both have bit 7 set: the
// glyph's pixels are XORed with colour attr & 15, so the text shows over what lies below
// and a second write of the same text takes it away again.
#pragma once

#include <cstdint>

namespace tarvone {

// Values, limits and the frame on the input panel: XOR 13 (on the panel's colour 2,
// colour 15).
inline constexpr std::uint8_t kPanelAttr = 0x9D;
// Key hints, notices and messages: XOR 12.
inline constexpr std::uint8_t kHintAttr = 0x9C;

}  // namespace tarvone
