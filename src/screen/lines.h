// Pixels and lines. HLine, VLine and DashedVLine work by byte writes on 8-pixel byte
// columns, so they also clear the unlit pixels of the bytes they touch.
#pragma once

#include <cstdint>

namespace tarvone {

// Pixel (x, y) becomes colour 15 (the write-pixel service with colour value 63).
void PlotPixel(int x, int y);
// count byte writes of pattern at byte columns x / 8 + 1 .. x / 8 + count of scan line y.
void HLine(int x, int y, int count, std::uint8_t pattern);
// Pixel x lit on scan lines y + 1 .. y + count; the rest of its byte column cleared.
void VLine(int x, int y, int count);
// As VLine, only for the i in 1..count with i mod 8 <= 3: dashes of three lines, then
// of four, with gaps of four.
void DashedVLine(int x, int y, int count);

}  // namespace tarvone
