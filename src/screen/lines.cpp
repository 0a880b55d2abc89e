/*
 * Draws lines into the shared picture through SetPixel and ByteWrite, which drop whatever falls
 * outside it.
 */
#include "screen/lines.h"

#include "screen/picture.h"

namespace tarvone {

void PlotPixel(int x, int y) {
  SetPixel(x, y, 63 & 15);
}

void HLine(int x, int y, int count, std::uint8_t pattern) {
  // Counting from 1 skips the byte column of x itself: x = 16 and count = 2 fill pixels 24 to 39.
  for (int i = 1; i <= count; ++i) ByteWrite(x / 8 + i, y, pattern);
}

void VLine(int x, int y, int count) {
  // For x = 10 this is 128 >> 2 = 32, the third pixel of byte column 1.
  const auto mask = static_cast<std::uint8_t>(128 >> (x % 8));
  for (int i = 1; i <= count; ++i) ByteWrite(x / 8, y + i, mask);
}

void DashedVLine(int x, int y, int count) {
  const auto mask = static_cast<std::uint8_t>(128 >> (x % 8));
  for (int i = 1; i <= count; ++i) {
    if (i % 8 <= 3) ByteWrite(x / 8, y + i, mask);
  }
}

void DrawLineTables(std::span<const VLineSegment> segments, std::span<const HLineRun> runs) {
  for (const VLineSegment& s : segments) VLine(s.x, s.y, s.length);
  for (const HLineRun& r : runs) HLine(r.x, r.y, r.bytes, 255);
}

}  // namespace tarvone
