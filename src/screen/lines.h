// Pixels and lines. HLine, VLine and DashedVLine work by byte writes on 8-pixel byte
// columns, so they also clear the unlit pixels of the bytes they touch.
#pragma once

#include <cstdint>
#include <span>

namespace tarvone {

// Constant line tables of the drawings: vertical segments lit by VLine and horizontal
// runs of whole solid bytes by HLine.
struct VLineSegment {
  int x, y, length;  // lights (x, y + 1) .. (x, y + length)
};
struct HLineRun {
  int x, y, bytes;  // fills byte columns x / 8 + 1 .. x / 8 + bytes of scan line y
};
// The segments first, then the runs over them (a run lights whole bytes where it meets
// a segment).
void DrawLineTables(std::span<const VLineSegment> segments, std::span<const HLineRun> runs);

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
