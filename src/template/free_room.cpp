/*
 * Finds clear places for blocks by laying a grid of cells over a box and marking the inked ones.
 * Take marks cells, then rebuilds a table of running sums, from which Inked counts a rectangle of
 * cells with four lookups. Spot and Free both ask Inked, so the table has to be rebuilt after a
 * change to the marks.
 */
#include "template/free_room.h"

#include <algorithm>
#include <cmath>

namespace tarvone::templates {

FreeRoom::FreeRoom(const Box& box, const std::vector<Box>& taken, Extended cell)
    : box_(box), cell_(cell) {
  // Rounded down, so a remainder narrower than a cell at the right or bottom stays outside the
  // grid. A box smaller than a cell either way leaves no cells, and Spot finds nothing. `cell`
  // must be above 0.
  columns_ = std::max(0, static_cast<int>(Floor(box.Width() / cell)));
  rows_ = std::max(0, static_cast<int>(Floor(box.Height() / cell)));
  inked_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
  Take(taken);
}

void FreeRoom::Sum() {
  const int stride = columns_ + 1;
  sums_.assign(static_cast<std::size_t>(stride) * (rows_ + 1), 0);
  for (int r = 0; r < rows_; ++r) {
    int row = 0;
    for (int c = 0; c < columns_; ++c) {
      row += inked_[static_cast<std::size_t>(r) * columns_ + c];
      // Row 0 and column 0 of the table stay 0, so Inked needs no special case at the grid's top
      // and left edges.
      sums_[static_cast<std::size_t>(r + 1) * stride + c + 1] =
          sums_[static_cast<std::size_t>(r) * stride + c + 1] + row;
    }
  }
}

int FreeRoom::Inked(int left, int top, int right, int bottom) const {
  const int stride = columns_ + 1;
  const auto at = [&](int r, int c) { return sums_[static_cast<std::size_t>(r) * stride + c]; };
  return at(bottom, right) - at(top, right) - at(bottom, left) + at(top, left);
}

std::optional<Point> FreeRoom::Spot(Extended width, Extended height) const {
  // The small allowance absorbs rounding noise: 30.0000000001 mm in 1 mm cells takes 30 cells, not
  // 31.
  const int w = static_cast<int>(Ceil(width / cell_ - 1e-9L));
  const int h = static_cast<int>(Ceil(height / cell_ - 1e-9L));
  if (w > columns_ || h > rows_ || w <= 0 || h <= 0) return std::nullopt;
  std::optional<Point> best;
  long bestDistance = 0;
  for (int r = 0; r + h <= rows_; ++r) {
    for (int c = 0; c + w <= columns_; ++c) {
      if (Inked(c, r, c + w, r + h) != 0) continue;
      // Cells from the nearer side in each direction.
      const long dx = std::min(c, columns_ - (c + w));
      const long dy = std::min(r, rows_ - (r + h));
      const long distance = dx * dx + dy * dy;
      // Strictly nearer, so of equally near places the topmost wins, then the leftmost.
      if (!best || distance < bestDistance) {
        // Flush with the box's far edges where the block is nearer them.
        const Extended x =
            c < columns_ - (c + w) ? box_.left + c * cell_ : box_.left + (c + w) * cell_ - width;
        // A block 10.4 mm high takes 11 cells of 1 mm; in the lower half the spare 0.6 mm falls
        // above it.
        const Extended y =
            r < rows_ - (r + h) ? box_.top + r * cell_ : box_.top + (r + h) * cell_ - height;
        best = Point{x, y};
        bestDistance = distance;
        if (distance == 0) return best;
      }
    }
  }
  return best;
}

bool FreeRoom::Free(const Box& block) const {
  // Rounded outwards with no allowance for noise; a block that reaches past the grid is not free.
  const int left = static_cast<int>(Floor((block.left - box_.left) / cell_));
  const int top = static_cast<int>(Floor((block.top - box_.top) / cell_));
  const int right = static_cast<int>(Ceil((block.right - box_.left) / cell_));
  const int bottom = static_cast<int>(Ceil((block.bottom - box_.top) / cell_));
  if (left < 0 || top < 0 || right > columns_ || bottom > rows_) return false;
  return Inked(left, top, right, bottom) == 0;
}

void FreeRoom::Take(const std::vector<Box>& taken) {
  for (const Box& b : taken) {
    // Clamped to the grid, so a box wholly outside it gives an empty range and marks nothing.
    const int left = std::max(0, static_cast<int>(Floor((b.left - box_.left) / cell_)));
    const int top = std::max(0, static_cast<int>(Floor((b.top - box_.top) / cell_)));
    const int right = std::min(columns_, static_cast<int>(Ceil((b.right - box_.left) / cell_)));
    const int bottom = std::min(rows_, static_cast<int>(Ceil((b.bottom - box_.top) / cell_)));
    for (int r = top; r < bottom; ++r) {
      for (int c = left; c < right; ++c) inked_[static_cast<std::size_t>(r) * columns_ + c] = 1;
    }
  }
  Sum();
}

}  // namespace tarvone::templates
