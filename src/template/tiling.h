// Paper, the frame of a printed page, and the tiling of a part larger than a page: 10 mm
// margins all round, neighbouring tiles overlapping by 10 mm.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "template/drawing.h"

namespace tarvone::templates {

enum class Paper { A4, Letter, A3 };

struct PaperSize {
  Extended width;  // portrait, mm
  Extended height;
};
PaperSize SizeOf(Paper paper);
std::optional<Paper> PaperNamed(std::string_view name);  // "a4", "letter", "a3"
const char* NameOf(Paper paper);

inline constexpr Extended kPageMargin = 10.0L;
inline constexpr Extended kPageOverlap = 10.0L;

// Pages needed along one direction: the first takes `printable` millimetres of the
// drawing, each further one printable - overlap more.
int TilesAlong(Extended length, Extended printable);

// Where things go on a page, in page millimetres: inside the 10 mm margins, the furniture
// band (the calibration square, its rulers, the page's place, and on the first page the
// map) along the bottom or the right, 4 mm clear of the area that holds the parts.
struct PageFrame {
  Extended width = 0;  // as printed, after turning to landscape
  Extended height = 0;
  bool landscape = false;
  bool bandRight = false;
  Box area;
  Box band;
};
inline constexpr Extended kBandGap = 4.0L;
// `bandDepth`: how far the band reaches into the page from its side; none (0): the area
// is all of the page inside the margins.
PageFrame FrameOf(Paper paper, bool landscape, bool bandRight, Extended bandDepth);

// A part larger than a page's area, over a grid of tiles the size of that area; the part
// is centred on the whole grid.
struct TileGrid {
  Extended tileWidth = 0;
  Extended tileHeight = 0;
  int rows = 1;
  int columns = 1;
  Point origin;  // the drawing point at the top left of the first tile

  int Pages() const { return rows * columns; }
  // The part of the drawing that tile (row, column), counted from 0, shows.
  Box TileInDrawing(int row, int column) const;
};

TileGrid TileOver(const Box& bounds, Extended tileWidth, Extended tileHeight);

}  // namespace tarvone::templates
