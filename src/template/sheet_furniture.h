// What every printed sheet carries besides the drawing: the calibration square with its
// rulers and the page's place in the grid, crop crosses, the title block and the
// assembly map; and the search for empty room to put them in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "template/drawing.h"
#include "template/tiling.h"

namespace tarvone::templates {

inline constexpr long double kCalibrationSide = 100.0L;

// A block with its own size; its shapes start at (0, 0).
struct Block {
  Drawing drawing;
  long double width = 0;
  long double height = 0;
};

// The 100 mm square (filled with the calibration tint) and a 100 mm ruler along each
// direction, marked every 10 mm, with the words to measure them before cutting, under a
// heading line such as "page 2 of 6, row 1, column 2".
Block CalibrationBlock(const std::string& heading);

// The design's title lines in a frame; the first line is the heading.
Block TitleBlock(const std::vector<std::string>& lines);

// The whole drawing (its lines, not its text) reduced to fit `width` x `height` mm, with
// the grid of pages and their numbers over it.
Block AssemblyMap(const Drawing& drawing, const TileGrid& grid, long double width,
                  long double height);

// A cross with a small circle, where two neighbouring pages are laid over each other.
void AddCropCross(Drawing& drawing, Point centre);

// The crop crosses of a grid, in drawing coordinates: in the middle of every overlap,
// near the ends of each shared edge and where four pages meet.
std::vector<Point> CropCrosses(const TileGrid& grid);

// The top left corner of the first place in `area`, row by row from its top left, where a
// `width` x `height` box keeps 2 mm from every ink box; none if there is no such place.
std::optional<Point> FindRoom(const std::vector<Box>& ink, const Box& area, long double width,
                              long double height);
// For when there is no empty room: the place in `area` that meets the fewest ink boxes,
// among those that meet none of the `kept` boxes (other blocks) if there are any.
Point LeastCrowded(const std::vector<Box>& ink, const std::vector<Box>& kept, const Box& area,
                   long double width, long double height);

}  // namespace tarvone::templates
