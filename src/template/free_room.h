// Empty room on a page or a grid: which cells of a box hold ink, and where a block of a
// given size fits clear of all of it.
#pragma once

#include <optional>
#include <vector>

#include "template/drawing.h"

namespace tarvone::templates {

class FreeRoom {
 public:
  // The box in cells of `cell` mm; every cell that a box of `taken` meets counts as inked.
  FreeRoom(const Box& box, const std::vector<Box>& taken, Extended cell = 1);

  // The top left of a free place for a `width` x `height` block inside the box: of the
  // free places, the one whose corner is nearest one of the box's corners (so that the
  // block leaves the most room in one piece). None where there is no room.
  std::optional<Point> Spot(Extended width, Extended height) const;
  // Whether the block at `at` is free.
  bool Free(const Box& block) const;
  // Counts the boxes as inked from now on.
  void Take(const std::vector<Box>& taken);

 private:
  void Sum();
  int Inked(int left, int top, int right, int bottom) const;  // cells [left, right) x [top, bottom)

  Box box_;
  Extended cell_;
  int columns_ = 0, rows_ = 0;
  std::vector<char> inked_;
  std::vector<int> sums_;  // (columns + 1) x (rows + 1): inked cells above and left of each corner
};

}  // namespace tarvone::templates
