// The printed pages and the cutter's sheet checked as geometry, over a table of designs: no
// two text boxes overlap, no text box is crossed by a line of another part (the furniture
// counting as one) nor by a line of its own part, no ink but the furniture's lies in the
// reserved band, and every part is whole on one page or tiled because it is larger than a
// page's area. The designs checked are printed.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "design/horn_design.h"
#include "support/headless_fixture.h"
#include "template/dish_template.h"
#include "template/horn_template.h"
#include "template/sheet_layout.h"

namespace tarvone::testing {
namespace {

using templates::Box;
using templates::Point;
using templates::Quad;

struct PlacedText {
  Quad quad;
  std::string text;
  std::size_t layer;
};
struct PlacedLine {
  Point a, b;
  std::size_t layer;
};

Box BoxOf(const Quad& q) {
  Box b{q.corner[0].x, q.corner[0].y, q.corner[0].x, q.corner[0].y};
  for (const Point& p : q.corner) b = templates::Union(b, {p.x, p.y, p.x, p.y});
  return b;
}

// The piece of a line from a to b inside the box (Liang and Barsky), or none: what a back
// end's clip leaves of it.
std::optional<std::pair<Point, Point>> InsideOf(Point a, Point b, const Box& box) {
  long double t0 = 0, t1 = 1;
  const long double dx = b.x - a.x, dy = b.y - a.y;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{Point{a.x + dx * t0, a.y + dy * t0}, Point{a.x + dx * t1, a.y + dy * t1}};
}

// A sheet's text boxes and lines on the sheet, each with its layer; a tiled layer only
// with what meets its clip box.
struct SheetInk {
  std::vector<PlacedText> texts;
  std::vector<PlacedLine> lines;
};

SheetInk InkOf(const templates::Sheet& sheet) {
  SheetInk ink;
  for (std::size_t l = 0; l < sheet.layers.size(); ++l) {
    const templates::Layer& layer = sheet.layers[l];
    const auto move = [&](Point p) { return Point{p.x + layer.dx, p.y + layer.dy}; };
    for (const templates::Shape& shape : layer.drawing->shapes) {
      if (const auto* text = std::get_if<templates::Text>(&shape)) {
        Quad q = templates::TextQuad(*text);
        for (Point& p : q.corner) p = move(p);
        if (layer.clip) {
          // What the clip leaves of a text cut at a tile's edge: its box's part inside.
          const Box b = BoxOf(q);
          const Box& c = *layer.clip;
          const Box inside{std::max(b.left, c.left), std::max(b.top, c.top),
                           std::min(b.right, c.right), std::min(b.bottom, c.bottom)};
          if (inside.left >= inside.right || inside.top >= inside.bottom) continue;
          q = {{{inside.left, inside.top},
                {inside.right, inside.top},
                {inside.right, inside.bottom},
                {inside.left, inside.bottom}}};
        }
        ink.texts.push_back({q, text->text, l});
        continue;
      }
      for (const auto& [a, b] : templates::SegmentsOf(shape)) {
        Point pa = move(a), pb = move(b);
        if (layer.clip) {
          const auto inside = InsideOf(pa, pb, *layer.clip);
          if (!inside) continue;
          std::tie(pa, pb) = *inside;
        }
        ink.lines.push_back({pa, pb, l});
      }
    }
  }
  return ink;
}

// What is wrong on one sheet, one line a fault; empty when nothing is.
std::vector<std::string> Faults(const templates::Template& plan, const templates::Sheet& sheet) {
  std::vector<std::string> faults;
  const SheetInk ink = InkOf(sheet);
  const auto name = [&](std::size_t layer) {
    const std::string& part = sheet.layers[layer].part;
    return part.empty() ? std::string("the furniture") : part;
  };
  const auto furniture = [&](std::size_t layer) { return sheet.layers[layer].part.empty(); };
  for (std::size_t i = 0; i < ink.texts.size(); ++i) {
    for (std::size_t j = i + 1; j < ink.texts.size(); ++j) {
      if (templates::QuadsMeet(ink.texts[i].quad, ink.texts[j].quad)) {
        faults.push_back("\"" + ink.texts[i].text + "\" overlaps \"" + ink.texts[j].text + "\"");
      }
    }
    for (const PlacedLine& line : ink.lines) {
      const bool own = line.layer == ink.texts[i].layer;
      // The furniture's own lines and words (the map over its outlines) are its business.
      if (own && furniture(line.layer)) continue;
      if (templates::SegmentMeetsQuad(line.a, line.b, ink.texts[i].quad)) {
        faults.push_back("\"" + ink.texts[i].text + "\" is crossed by a line of " +
                         name(line.layer));
        break;
      }
    }
  }
  for (const Box& band : sheet.band) {
    for (const PlacedText& text : ink.texts) {
      if (!furniture(text.layer) && BoxOf(text.quad).Overlaps(band)) {
        faults.push_back("\"" + text.text + "\" of " + name(text.layer) + " is in the band");
      }
    }
    for (const PlacedLine& line : ink.lines) {
      const Quad b{{{band.left, band.top},
                    {band.right, band.top},
                    {band.right, band.bottom},
                    {band.left, band.bottom}}};
      if (!furniture(line.layer) && templates::SegmentMeetsQuad(line.a, line.b, b)) {
        faults.push_back("a line of " + name(line.layer) + " is in the band");
        break;
      }
    }
  }
  // A part drawn whole lies inside the area, and its layer shows all of it.
  for (const templates::Layer& layer : sheet.layers) {
    if (layer.part.empty()) continue;
    const Box b = templates::BoundsOf(*layer.drawing);
    const Box on{b.left + layer.dx, b.top + layer.dy, b.right + layer.dx, b.bottom + layer.dy};
    const Box& area = layer.clip ? *layer.clip : sheet.area;
    if (on.left < area.left - 1e-6L || on.right > area.right + 1e-6L || on.top < area.top - 1e-6L ||
        on.bottom > area.bottom + 1e-6L) {
      if (!layer.clip) faults.push_back(layer.part + " runs out of the area");
    }
  }
  (void)plan;
  return faults;
}

// Every part on one sheet, or on several because it is larger than a page's area either way
// round.
std::vector<std::string> SplitFaults(const templates::Template& plan,
                                     const std::vector<templates::Sheet>& sheets) {
  std::vector<std::string> faults;
  for (const templates::Part& part : plan.parts) {
    int on = 0;
    for (const templates::Sheet& sheet : sheets) {
      for (const templates::Layer& layer : sheet.layers) on += layer.part == part.name;
    }
    const Box b = templates::BoundsOf(part.drawing);
    const Box& area = sheets.front().area;
    // larger than the area either way round: a part may be turned by a quarter
    const bool larger = (b.Width() > area.Width() || b.Height() > area.Height()) &&
                        (b.Height() > area.Width() || b.Width() > area.Height());
    if (on == 0) faults.push_back(part.name + " is on no page");
    if (on > 1 && !larger) faults.push_back(part.name + " fits a page but is split");
    if (on == 1 && larger) faults.push_back(part.name + " is larger than a page but on one");
  }
  return faults;
}

// The dish's inputs as the calculator gives them: depth D^2 / 16f, the default step
// D / 0.04 mm.
templates::DishTemplateInput Dish(long double diameterM, long double fd, bool hub) {
  templates::DishTemplateInput dish;
  dish.frequencyGhz = 10.368L;
  dish.diameterM = diameterM;
  dish.focalM = fd * diameterM;
  dish.depthMm = diameterM * 1000 / (16 * fd);
  dish.stepMm = diameterM / 0.04L;
  if (hub) {
    dish.hubDiameterM = diameterM / 6;
    dish.ribs = 8;
  }
  return dish;
}

class LayoutCheck : public HeadlessTest {
 protected:
  templates::HornTemplateInput Horn(long double ghz, bool scaled) {
    HornInputs inputs{ghz, std::nullopt};
    if (!scaled) inputs.formulaFdRatio = 0.55L;
    const auto designed = DesignHorn(inputs);
    EXPECT_TRUE(std::holds_alternative<HornDesign>(designed));
    return templates::HornTemplateInputOf(std::get<HornDesign>(designed), 0, 5);
  }

  // Checks the template on every paper and on the cutter's sheet; the line printed.
  void Check(const std::string& design, const templates::Template& plan) {
    std::ostringstream line;
    line << "checked " << design << ":";
    for (templates::Paper paper :
         {templates::Paper::A4, templates::Paper::Letter, templates::Paper::A3}) {
      SCOPED_TRACE(design + " on " + templates::NameOf(paper));
      const auto sheets = templates::PrintedPages(plan, paper);
      for (std::size_t p = 0; p < sheets.size(); ++p) {
        for (const std::string& fault : Faults(plan, sheets[p])) {
          ADD_FAILURE() << "page " << p + 1 << ": " << fault;
        }
      }
      for (const std::string& fault : SplitFaults(plan, sheets)) ADD_FAILURE() << fault;
      line << " " << templates::NameOf(paper) << " " << sheets.size() << " pages,";
    }
    SCOPED_TRACE(design + " as one sheet");
    for (const std::string& fault : Faults(plan, templates::CutterSheet(plan))) {
      ADD_FAILURE() << "sheet: " << fault;
    }
    std::cout << line.str() << " one SVG sheet\n";
  }
};

TEST_F(LayoutCheck, DishesKeepLabelsAndBandClear) {
  for (long double diameter : {0.4L, 0.6L, 1.2L, 3.0L}) {
    for (long double fd : {0.3L, 0.45L, 0.7L}) {
      for (bool hub : {false, true}) {
        for (bool inches : {false, true}) {
          if (inches && diameter != 0.6L) continue;
          templates::DishTemplateInput dish = Dish(diameter, fd, hub);
          dish.inches = inches;
          std::ostringstream name;
          name << "dish " << static_cast<double>(diameter) << " m F/D " << static_cast<double>(fd)
               << (hub ? " hub and 8 ribs" : "") << (inches ? " in inches" : "");
          Check(name.str(), templates::DishTemplate(dish));
        }
      }
    }
  }
  // The EME dish of the page counts: 3 m at F/D 0.55 with a 0.3 m hub and 12 ribs.
  templates::DishTemplateInput eme = Dish(3, 0.55L, false);
  eme.hubDiameterM = 0.3L;
  eme.ribs = 12;
  Check("dish 3 m F/D 0.55 with a 0.3 m hub and 12 ribs", templates::DishTemplate(eme));
}

TEST_F(LayoutCheck, HornsKeepLabelsAndBandClear) {
  for (long double ghz : {1.296L, 2.32L, 5.76L, 10.368L}) {
    for (bool scaled : {true, false}) {
      for (bool inches : {false, true}) {
        if (inches && ghz != 10.368L) continue;
        templates::HornTemplateInput horn = Horn(ghz, scaled);
        horn.inches = inches;
        std::ostringstream name;
        name << "horn " << static_cast<double>(ghz) << " GHz "
             << (scaled ? "scaled" : "formula F/D 0.55") << (inches ? " in inches" : "");
        Check(name.str(), templates::HornTemplate(horn));
      }
    }
  }
}

}  // namespace
}  // namespace tarvone::testing
