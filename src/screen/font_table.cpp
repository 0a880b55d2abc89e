/*
 * Fills FontTable, which holds zeros until CaptureFont runs, from the ROM font.
 */
#include "screen/font_table.h"

#include <algorithm>

namespace tarvone {

std::array<std::uint8_t, 4096> FontTable{};

void CaptureFont() {
  std::copy(RomFont8x16, RomFont8x16 + 4096, FontTable.begin());
}

}  // namespace tarvone
