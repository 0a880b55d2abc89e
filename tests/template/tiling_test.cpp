#include "template/tiling.h"

#include <gtest/gtest.h>

#include "template/dish_template.h"

namespace tarvone::testing {
namespace {

using templates::Paper;

TEST(Tiling, PagesAlongOneDirection) {
  struct Case {
    long double length;
    long double printable;
    int pages;
  };
  // The first page takes the printable width, each further one 10 mm less (the overlap).
  const Case cases[] = {
      {.length = 190, .printable = 190, .pages = 1},
      {.length = 190.01L, .printable = 190, .pages = 2},
      {.length = 370, .printable = 190, .pages = 2},
      {.length = 370.01L, .printable = 190, .pages = 3},
      {.length = 1, .printable = 277, .pages = 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(templates::TilesAlong(c.length, c.printable), c.pages) << c.length;
  }
}

// The dish template is about R + 24 mm wide (base line, the X and V letters) and d + 45 mm
// high (the axis above the rim line, the labels below the base line), R the rim radius
// and d the depth. Printable areas: A4 190 x 277, letter 195.9 x 259.4, A3 277 x 400 mm.
TEST(Tiling, PageCountsForDishes) {
  struct Case {
    const char* name;
    templates::DishTemplateInput dish;
    Paper paper;
    int pages;
    bool landscape;
  };
  const templates::DishTemplateInput metre2{
      .frequencyGhz = 1.296L, .diameterM = 1.2L, .focalM = 0.54L, .depthMm = 166.7L, .stepMm = 30};
  const templates::DishTemplateInput metres3{
      .frequencyGhz = 1.296L, .diameterM = 3, .focalM = 1.35L, .depthMm = 416.7L, .stepMm = 75};
  const templates::DishTemplateInput small{
      .frequencyGhz = 10.368L, .diameterM = 0.6L, .focalM = 0.27L, .depthMm = 83.3L, .stepMm = 15};
  const templates::DishTemplateInput tiny{
      .frequencyGhz = 10.368L, .diameterM = 0.4L, .focalM = 0.24L, .depthMm = 41.7L, .stepMm = 10};
  const Case cases[] = {
      // 624 x 211 mm: portrait 4 x 1, landscape 3 x 2
      {"1.2 m F/D 0.45 on A4", metre2, Paper::A4, 4, false},
      // letter portrait 4 x 1, landscape 3 x 2
      {"1.2 m F/D 0.45 on letter", metre2, Paper::Letter, 4, false},
      // portrait 3 x 1, landscape 2 x 1
      {"1.2 m F/D 0.45 on A3", metre2, Paper::A3, 2, true},
      // 1524 x 462 mm: portrait 9 x 2, landscape 6 x 3, a tie
      {"3 m F/D 0.45 on A4", metres3, Paper::A4, 18, false},
      // portrait 6 x 2, landscape 4 x 2
      {"3 m F/D 0.45 on A3", metres3, Paper::A3, 8, true},
      // 324 x 126 mm: portrait 2 x 1, landscape 1 x 1
      {"0.6 m F/D 0.45 on A3", small, Paper::A3, 1, true},
      // portrait 2 x 1, landscape 2 x 1, a tie
      {"0.6 m F/D 0.45 on A4", small, Paper::A4, 2, false},
      // 224 x 86 mm: portrait 2 x 1, landscape 1 x 1
      {"0.4 m F/D 0.6 on A4", tiny, Paper::A4, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto plan = templates::DishTemplate(c.dish);
    const auto grid = templates::TileDrawing(templates::BoundsOf(plan.drawing), c.paper);
    EXPECT_EQ(grid.Pages(), c.pages);
    EXPECT_EQ(grid.landscape, c.landscape);
  }
}

TEST(Tiling, NeighboursOverlapAndTheDrawingIsCentred) {
  const templates::Box drawing{0, 0, 400, 100};
  const auto grid = templates::TileDrawing(drawing, Paper::A4);
  // 400 mm: portrait 3 x 1 (190 + 180 + 180 covers 550), landscape 2 x 1: landscape.
  ASSERT_TRUE(grid.landscape);
  ASSERT_EQ(grid.columns, 2);
  const auto first = grid.TileInDrawing(0, 0), second = grid.TileInDrawing(0, 1);
  EXPECT_NEAR(first.right - second.left, 10, 1e-9L);
  EXPECT_NEAR(first.Width(), 277, 1e-9L);
  // The grid covers 277 + 267 = 544 mm; 72 mm to spare on each side.
  EXPECT_NEAR(drawing.left - first.left, second.right - drawing.right, 1e-9L);
  EXPECT_NEAR(drawing.left - first.left, 72, 1e-9L);
}

}  // namespace
}  // namespace tarvone::testing
