#include "template/tiling.h"

#include <gtest/gtest.h>

#include "feed_design/can_feed.h"
#include "feed_design/helix_feed.h"
#include "feed_design/patch_feed.h"
#include "template/can_template.h"
#include "template/dish_template.h"
#include "template/helix_template.h"
#include "template/horn_template.h"
#include "template/patch_template.h"
#include "template/sheet_layout.h"

namespace tarvone::testing {
namespace {

using templates::Paper;

// A rib as the calculator gives its inputs: depth D^2 / 16f, the default step D / 0.04 mm.
templates::Template Rib(long double ghz, long double d, long double fd, long double hub, int ribs) {
  templates::DishTemplateInput in;
  in.frequencyGhz = ghz;
  in.diameterM = d;
  in.focalM = fd * d;
  in.depthMm = d * 1000 / (16 * fd);
  in.stepMm = d / 0.04L;
  in.hubDiameterM = hub;
  in.ribs = ribs;
  return templates::DishTemplate(in);
}

// The scaled horn in mm: the 1296 MHz design's sizes, scaled with the wavelength.
templates::HornTemplateInput ScaledHorn(long double ghz) {
  const long double k = 1.296L / ghz;
  templates::HornTemplateInput horn;
  horn.frequencyGhz = ghz;
  horn.scaled = true;
  horn.angleDeg = 30;
  horn.diameterAMm = 164.24L * k;
  horn.lengthAMm = 185.06L * k;
  horn.diameterBMm = 300.72L * k;
  horn.lengthBMm = 314.60L * k;
  horn.probeLengthMm = 53.20L * k;
  horn.probePositionMm = 80.96L * k;
  return horn;
}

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

// A4 (210 x 297 mm) less 10 mm margins is 190 x 277 mm. The band along the bottom takes
// the calibration block's height and 4 mm, along the right its width and 4 mm.
TEST(Tiling, FramesKeepTheBandOutOfTheArea) {
  const auto portrait = templates::FrameOf(Paper::A4, false, false, 112);
  EXPECT_NEAR(portrait.band.top, 297 - 10 - 112, 1e-9L);
  EXPECT_NEAR(portrait.area.bottom, 297 - 10 - 112 - 4, 1e-9L);
  EXPECT_NEAR(portrait.area.Width(), 190, 1e-9L);
  const auto landscape = templates::FrameOf(Paper::A4, true, true, 113);
  EXPECT_NEAR(landscape.width, 297, 1e-9L);
  EXPECT_NEAR(landscape.band.left, 297 - 10 - 113, 1e-9L);
  EXPECT_NEAR(landscape.area.right, 297 - 10 - 113 - 4, 1e-9L);
  EXPECT_NEAR(landscape.area.Height(), 190, 1e-9L);
}

TEST(Tiling, NeighboursOverlapAndThePartIsCentred) {
  const templates::Box part{0, 0, 400, 100};
  const auto grid = templates::TileOver(part, 190, 160);
  // 400 mm: 190 + 180 + 180 covers 550, 75 mm to spare on each side; 100 mm one row.
  ASSERT_EQ(grid.columns, 3);
  ASSERT_EQ(grid.rows, 1);
  const auto first = grid.TileInDrawing(0, 0), second = grid.TileInDrawing(0, 1);
  EXPECT_NEAR(first.right - second.left, 10, 1e-9L);
  EXPECT_NEAR(first.Width(), 190, 1e-9L);
  EXPECT_NEAR(part.left - first.left, grid.TileInDrawing(0, 2).right - part.right, 1e-9L);
  EXPECT_NEAR(part.left - first.left, 75, 1e-9L);
}

// Parts of known sizes (rectangles) under a one-line title: on A4 the portrait area is 190
// x 277 mm, the page inside its margins; the calibration block (113 x 112 mm) and the title
// block (about 9 x 11 mm) go where the parts leave room.
TEST(Tiling, PartsThatFitArePlacedWholeAndOnlyLargerOnesTiled) {
  const auto rect = [](const char* name, long double w, long double h) {
    templates::Part part{name, {}, {}};
    part.drawing.Add(templates::Rect{{0, 0, w, h}, {}, false, {}, true, {}});
    return part;
  };
  struct Case {
    const char* name;
    std::vector<templates::Part> parts;
    std::size_t pages;
    std::vector<int> pageOf;  // each part's page from 1; 0 where it is tiled
  };
  const Case cases[] = {
      {"one small part", {rect("a", 100, 100)}, 1, {1}},
      // 150 mm high each: one to a page, in either frame
      {"two that need a page each", {rect("a", 150, 150), rect("b", 150, 150)}, 2, {1, 2}},
      // two side by side at the top, the wide one under them: 60 + 8 + 80 mm high
      {"a wide one and two small ones",
       {rect("a", 60, 60), rect("b", 170, 80), rect("c", 60, 60)},
       1,
       {1, 1, 1}},
      // 400 mm across: turned, 1 + (400 - 277) / 267 -> 2 portrait tiles (3 as it is); the
      // small part and the furniture in room the rectangle leaves on them
      {"one larger than a page", {rect("big", 400, 100), rect("small", 50, 50)}, 2, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    templates::Template plan;
    plan.title = {"t"};
    plan.parts = c.parts;
    const auto layout = templates::LayOut(plan, Paper::A4);
    EXPECT_EQ(layout.pages.size(), c.pages);
    for (std::size_t i = 0; i < c.pageOf.size(); ++i) {
      int found = 0;
      for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        for (const auto& placed : layout.pages[p].whole) {
          if (placed.part == static_cast<int>(i)) found = static_cast<int>(p) + 1;
        }
      }
      EXPECT_EQ(found, c.pageOf[i]) << c.parts[i].name;
    }
  }
}

// The pages of the named designs on A4, worked by hand (the area inside the margins is
// 190 x 277 mm portrait; a tile adds 180 or 267 mm after the first):
// - a 1.2 m rib at F/D 0.45, about 626 x 215 mm: one row of 1 + (626 - 190) / 180 -> 4
//   portrait tiles, the square and the title block on the first, right of the axis;
// - the scaled 1296 MHz horn: cylinder B (950 x 336 mm) turned, 2 x 4 tiles; cylinder A
//   (521 x 220) as it is, 3 x 1; the taper's sector (601 x 320) turned, 2 x 3: 17 pages;
// - a 3 m rib at F/D 0.55 with a 0.3 m hub and 12 ribs, about 1525 x 395 mm: 9 x 2
//   portrait tiles less those above the curve near the vertex, which hold only the axis
//   and the rim line, the hub disc (310 x 330 mm) in that room: at most 16;
// - the scaled 10.368 GHz horn (the 1296 MHz one's sizes over 8): the taper's sector (radii
//   20.5 and 37.6 mm) 76 mm across under its heading wrapped to that width, 76 x 87 mm in
//   all; cylinder B's 118.1 x 39.3 mm rectangle with its seam and words 128 x 72; cylinder
//   A's 64.5 x 23.1 mm one 114 x 66 (its heading the widest); the square 113 x 112, the
//   title block 115 x 48. On A4 the square goes at the top left, cylinder B turned (72 x
//   128) in the 190 - 113 - 4 = 73 mm beside it, cylinder A turned (66 x 114) under that
//   (128 + 8 + 114 = 250 mm down); under the square the taper and the title block, 112 + 4
//   + 87 + 4 + 48 = 255 mm down, 115 + 4 + 66 = 185 mm across beside cylinder A: 1 page.
//   Letter's area (195.9 x 259.4 mm) takes them in the same places, 255 of 259 mm down:
//   1 page.
TEST(Tiling, NamedDesignsWithinTheirPages) {
  struct Case {
    const char* name;
    templates::Template plan;
    Paper paper;
    std::size_t pages;
    bool exact;
  };
  const Case cases[] = {
      {"1.2 m rib", Rib(10.368L, 1.2L, 0.45L, 0, 0), Paper::A4, 4, true},
      {"1296 MHz horn", templates::HornTemplate(ScaledHorn(1.296L)), Paper::A4, 17, true},
      {"3 m rib, hub and 12 ribs", Rib(1.296L, 3, 0.55L, 0.3L, 12), Paper::A4, 16, false},
      {"10.368 GHz horn", templates::HornTemplate(ScaledHorn(10.368L)), Paper::A4, 1, true},
      {"10.368 GHz horn, letter", templates::HornTemplate(ScaledHorn(10.368L)), Paper::Letter, 1,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto layout = templates::LayOut(c.plan, c.paper);
    if (c.exact) {
      EXPECT_EQ(layout.pages.size(), c.pages);
    } else {
      EXPECT_LE(layout.pages.size(), c.pages);
    }
    EXPECT_FALSE(layout.frame.landscape);
    // One page needs no map of how the pages go together.
    if (layout.pages.size() == 1) {
      EXPECT_EQ(layout.map.Width(), 0);
    }
    // Every page shows a piece of a cut line (a black line, not a grey reference line) of
    // a part, within its area.
    const auto sheets = templates::PrintedPages(c.plan, c.paper);
    for (std::size_t p = 0; p < sheets.size(); ++p) {
      bool cut = false;
      for (const templates::Layer& layer : sheets[p].layers) {
        if (layer.part.empty()) continue;
        const templates::Box area = layer.clip ? *layer.clip : sheets[p].area;
        for (const templates::Shape& shape : layer.drawing->shapes) {
          const auto* path = std::get_if<templates::Path>(&shape);
          const auto* rect = std::get_if<templates::Rect>(&shape);
          const bool grey = (path != nullptr && path->stroke.ink == templates::Ink::Grey) ||
                            (rect != nullptr && rect->stroke.ink == templates::Ink::Grey);
          if (grey || (path == nullptr && rect == nullptr)) continue;
          for (const auto& [a, b] : templates::SegmentsOf(shape)) {
            const templates::Box on{std::min(a.x, b.x) + layer.dx, std::min(a.y, b.y) + layer.dy,
                                    std::max(a.x, b.x) + layer.dx, std::max(a.y, b.y) + layer.dy};
            cut = cut || on.Grown(0.01L).Overlaps(area);
          }
        }
      }
      EXPECT_TRUE(cut) << "page " << p + 1 << " holds no cut line";
    }
  }
}

// Each page says its place (its number of the pages, what it shows) inside the printable
// area, on every kind of template and paper; the designs are those that once found no room
// for it and put it into the top margin: the patch at 3.4 GHz in air (one page of A4), the
// can at 1296 MHz (a page of a tile crossed by the strip's turned words), the helix at 2320
// MHz with 5 turns (letter, the guide's page beside the map), a 1.2 m rib at F/D 0.45 with
// a 0.1 m hub and 8 ribs (page 1 with the title block), the 10.368 GHz horn.
TEST(Tiling, EveryPageSaysItsPlaceInsideTheMargins) {
  const PatchDesign patch = std::get<PatchDesign>(DesignPatch({3.4L, {}}));
  const CanDesign can = std::get<CanDesign>(DesignCan({1.296L, std::nullopt, std::nullopt}));
  HelixInputs helixInputs;
  helixInputs.frequencyGhz = 2.32L;
  helixInputs.turns = 5;
  const HelixDesign helix = std::get<HelixDesign>(DesignHelix(helixInputs));
  const struct {
    const char* name;
    templates::Template plan;
  } cases[] = {
      {"patch", templates::PatchTemplate(templates::PatchTemplateInputOf(patch))},
      {"can", templates::CanTemplate(
                  templates::CanTemplateInputOf(can, *templates::ConnectorNamed("n"), false))},
      {"helix", templates::HelixTemplate(templates::HelixTemplateInputOf(helix))},
      {"rib with a hub", Rib(1.296L, 1.2L, 0.45L, 0.1L, 8)},
      {"horn", templates::HornTemplate(ScaledHorn(10.368L))},
  };
  for (const auto& c : cases) {
    for (Paper paper : {Paper::A4, Paper::Letter}) {
      SCOPED_TRACE(std::string(c.name) + " on " + templates::NameOf(paper));
      const auto sheets = templates::PrintedPages(c.plan, paper);
      for (std::size_t p = 0; p < sheets.size(); ++p) {
        const std::string place =
            "page " + std::to_string(p + 1) + " of " + std::to_string(sheets.size());
        int found = 0;
        for (const templates::Layer& layer : sheets[p].layers) {
          if (!layer.part.empty()) continue;
          for (const templates::Shape& shape : layer.drawing->shapes) {
            const auto* text = std::get_if<templates::Text>(&shape);
            if (text == nullptr || text->text.rfind(place, 0) != 0) continue;
            ++found;
            const templates::Box b = templates::BoundsOf(shape);
            const templates::Box& area = sheets[p].area;
            EXPECT_TRUE(b.left + layer.dx >= area.left && b.right + layer.dx <= area.right &&
                        b.top + layer.dy >= area.top && b.bottom + layer.dy <= area.bottom)
                << place << " lies outside the area, at " << b.left + layer.dx << ", "
                << b.top + layer.dy << " mm";
          }
        }
        // A page that is the whole template may leave it out (its title block names it).
        if (sheets.size() > 1) {
          EXPECT_EQ(found, 1) << place;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvone::testing
