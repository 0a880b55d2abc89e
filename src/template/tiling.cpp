/*
 * Works out page sizes, the area left for parts next to the furniture band, and the grid of
 * overlapping tiles for a large part. TileOver counts the tiles with TilesAlong and sets the
 * origin from which TileInDrawing finds each tile's box.
 */
#include "template/tiling.h"

#include <cmath>

namespace tarvone::templates {

PaperSize SizeOf(Paper paper) {
  switch (paper) {
    case Paper::A4:
      return {210.0L, 297.0L};
    case Paper::Letter:
      return {215.9L, 279.4L};  // 8.5 x 11 in
    case Paper::A3:
      return {297.0L, 420.0L};
  }
  return {210.0L, 297.0L};
}

std::optional<Paper> PaperNamed(std::string_view name) {
  if (name == "a4") return Paper::A4;
  if (name == "letter") return Paper::Letter;
  if (name == "a3") return Paper::A3;
  return std::nullopt;
}

const char* NameOf(Paper paper) {
  switch (paper) {
    case Paper::A4:
      return "a4";
    case Paper::Letter:
      return "letter";
    case Paper::A3:
      return "a3";
  }
  return "a4";
}

// For a length of 500 with 190 printable, 310 remain after the first page and each further page
// adds 180, giving 1 + 2 = 3. Printable must exceed the overlap to keep the divisor positive. The
// early return also covers a length of 0, where the formula would give 0 pages.
int TilesAlong(Extended length, Extended printable) {
  if (length <= printable) return 1;
  return 1 + static_cast<int>(Ceil((length - printable) / (printable - kPageOverlap)));
}

PageFrame FrameOf(Paper paper, bool landscape, bool bandRight, Extended bandDepth) {
  const PaperSize size = SizeOf(paper);
  PageFrame frame;
  frame.width = landscape ? size.height : size.width;
  frame.height = landscape ? size.width : size.height;
  frame.landscape = landscape;
  frame.bandRight = bandRight;
  const Box printable{kPageMargin, kPageMargin, frame.width - kPageMargin,
                      frame.height - kPageMargin};
  frame.area = printable;
  frame.band = printable;
  if (bandDepth <= 0) {
    // Without a band its box is empty, at the bottom left corner, and the area keeps the whole
    // printable box.
    frame.band = {printable.left, printable.bottom, printable.left, printable.bottom};
  } else if (bandRight) {
    frame.band.left = printable.right - bandDepth;
    frame.area.right = frame.band.left - kBandGap;
  } else {
    // On A4 portrait a depth of 40 puts the band's top at 247 and the area's bottom at 243.
    frame.band.top = printable.bottom - bandDepth;
    frame.area.bottom = frame.band.top - kBandGap;
  }
  return frame;
}

Box TileGrid::TileInDrawing(int row, int column) const {
  const Extended left = origin.x + column * (tileWidth - kPageOverlap);
  const Extended top = origin.y + row * (tileHeight - kPageOverlap);
  return {left, top, left + tileWidth, top + tileHeight};
}

TileGrid TileOver(const Box& bounds, Extended tileWidth, Extended tileHeight) {
  TileGrid grid;
  grid.tileWidth = tileWidth;
  grid.tileHeight = tileHeight;
  grid.columns = TilesAlong(bounds.Width(), tileWidth);
  grid.rows = TilesAlong(bounds.Height(), tileHeight);
  const Extended coveredWidth = grid.columns * (tileWidth - kPageOverlap) + kPageOverlap;
  const Extended coveredHeight = grid.rows * (tileHeight - kPageOverlap) + kPageOverlap;
  // Half the spare goes to each side: 3 columns of 190 cover 550, so a part 500 wide has its
  // origin 25 left of its bounds.
  grid.origin = {bounds.left - (coveredWidth - bounds.Width()) / 2,
                 bounds.top - (coveredHeight - bounds.Height()) / 2};
  return grid;
}

}  // namespace tarvone::templates
