// Tiling a drawing over sheets of paper: 10 mm margins all round, neighbouring pages
// overlapping by 10 mm, in the orientation that needs fewer pages (portrait on a tie).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "template/drawing.h"

namespace tarvone::templates {

enum class Paper { A4, Letter, A3 };

struct PaperSize {
  long double width;  // portrait, mm
  long double height;
};
PaperSize SizeOf(Paper paper);
std::optional<Paper> PaperNamed(std::string_view name);  // "a4", "letter", "a3"
const char* NameOf(Paper paper);

inline constexpr long double kPageMargin = 10.0L;
inline constexpr long double kPageOverlap = 10.0L;

// Pages needed along one direction: the first takes `printable` millimetres of the
// drawing, each further one printable - overlap more.
int TilesAlong(long double length, long double printable);

struct TileGrid {
  long double pageWidth = 0;  // as printed, after turning to landscape
  long double pageHeight = 0;
  bool landscape = false;
  int rows = 1;
  int columns = 1;
  Point origin;  // the drawing point at the top left of the first page's printable area

  int Pages() const { return rows * columns; }
  long double PrintableWidth() const { return pageWidth - 2 * kPageMargin; }
  long double PrintableHeight() const { return pageHeight - 2 * kPageMargin; }
  // The part of the drawing that page (row, column), counted from 0, shows.
  Box TileInDrawing(int row, int column) const;
};

// The grid for a drawing's bounds, the drawing centred on the whole grid.
TileGrid TileDrawing(const Box& bounds, Paper paper);

}  // namespace tarvone::templates
