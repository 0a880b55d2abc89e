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

int TilesAlong(long double length, long double printable) {
  if (length <= printable) return 1;
  return 1 + static_cast<int>(std::ceil((length - printable) / (printable - kPageOverlap)));
}

Box TileGrid::TileInDrawing(int row, int column) const {
  const long double left = origin.x + column * (PrintableWidth() - kPageOverlap);
  const long double top = origin.y + row * (PrintableHeight() - kPageOverlap);
  return {left, top, left + PrintableWidth(), top + PrintableHeight()};
}

TileGrid TileDrawing(const Box& bounds, Paper paper) {
  const PaperSize size = SizeOf(paper);
  const auto gridFor = [&](long double width, long double height, bool landscape) {
    TileGrid grid;
    grid.pageWidth = width;
    grid.pageHeight = height;
    grid.landscape = landscape;
    grid.columns = TilesAlong(bounds.Width(), grid.PrintableWidth());
    grid.rows = TilesAlong(bounds.Height(), grid.PrintableHeight());
    const long double coveredWidth =
        grid.columns * (grid.PrintableWidth() - kPageOverlap) + kPageOverlap;
    const long double coveredHeight =
        grid.rows * (grid.PrintableHeight() - kPageOverlap) + kPageOverlap;
    grid.origin = {bounds.left - (coveredWidth - bounds.Width()) / 2,
                   bounds.top - (coveredHeight - bounds.Height()) / 2};
    return grid;
  };
  const TileGrid portrait = gridFor(size.width, size.height, false);
  const TileGrid landscape = gridFor(size.height, size.width, true);
  return landscape.Pages() < portrait.Pages() ? landscape : portrait;
}

}  // namespace tarvone::templates
