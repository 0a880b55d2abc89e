// What every printed sheet carries besides the parts: the calibration square with its
// rulers and the page's place, crop crosses, the title block and the assembly map.
#pragma once

#include <string>
#include <vector>

#include "template/drawing.h"
#include "template/sheet_layout.h"

namespace tarvone::templates {

inline constexpr Extended kCalibrationSide = 100.0L;

// A block with its own size; its shapes start at (0, 0).
struct Block {
  Drawing drawing;
  Extended width = 0;
  Extended height = 0;
};

// The 100 mm square (filled with the calibration tint, holding only its own words) and a
// 100 mm ruler along its bottom and its left side, marked every 10 mm; with inches a
// 3 in ruler along its top and its right side too, marked every 1/8 in. Its words say that
// every page is printed at that one scale.
Block CalibrationBlock(bool inches);

// Lines of text, the first bold, each made smaller (down to 2.5 mm) where it would be
// wider than `width`.
Block TextLines(const std::vector<std::string>& lines, Extended width);

// The design's title lines in a frame, the first line the heading; under them the sketch
// (its shapes from (0, 0)) where there is one.
Block TitleBlock(const std::vector<std::string>& lines, const Drawing& sketch = {});

// How the pages go together, within `width` x `height` mm: each grid reduced with its
// parts and tiles (a tile that is not printed dashed, without a number), each page of whole
// parts reduced with them; every printed page numbered where the outline leaves room.
// Without `numbers` only its size is worked out (to find room for it), the map not drawn.
Block AssemblyMap(const PageLayout& layout, Extended width, Extended height, bool numbers = true);

// A cross with a small circle, where two neighbouring pages are laid over each other.
inline constexpr Extended kCrossArm = 4.0L;
void AddCropCross(Drawing& drawing, Point centre);

}  // namespace tarvone::templates
