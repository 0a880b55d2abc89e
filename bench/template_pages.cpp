// Pages of the printed templates of a few designs against the least the parts could take,
// on A4 and letter: the parts' areas over a page's area inside the margins, a part's area
// the paper inside its cut lines (a lower bound: each is printed whole on some pages), and
// for comparison its bounding rectangle (which a sparse part, a rib, does not fill).
//   build/bench/template_pages
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "template/dish_template.h"
#include "template/horn_template.h"
#include "template/sheet_layout.h"

namespace {

using tarvone::templates::Paper;

tarvone::templates::DishTemplateInput Dish(long double ghz, long double diameterM, long double fd,
                                           long double hubM, int ribs) {
  tarvone::templates::DishTemplateInput dish;
  dish.frequencyGhz = ghz;
  dish.diameterM = diameterM;
  dish.focalM = fd * diameterM;
  dish.depthMm = diameterM * 1000 / (16 * fd);
  dish.stepMm = std::round(diameterM / 0.04L);
  dish.hubDiameterM = hubM;
  dish.ribs = ribs;
  return dish;
}

// The scaled W2IMU horn's inside measures in mm at 1.296 and 10.368 GHz.
tarvone::templates::HornTemplateInput Horn(bool low) {
  tarvone::templates::HornTemplateInput horn;
  horn.frequencyGhz = low ? 1.296L : 10.368L;
  horn.angleDeg = 30;
  horn.diameterAMm = low ? 164.24L : 20.53L;
  horn.lengthAMm = low ? 185.06L : 23.13L;
  horn.diameterBMm = low ? 300.72L : 37.59L;
  horn.lengthBMm = low ? 314.60L : 39.33L;
  horn.probeLengthMm = low ? 53.20L : 6.65L;
  horn.probePositionMm = low ? 80.96L : 10.12L;
  return horn;
}

// Page areas: each part's cover (the paper inside its cut lines, which is cut out whole,
// in 1 mm squares: those that cannot be reached from outside the part without crossing a
// cut line), and each part's bounds.
std::pair<double, double> LeastPages(const tarvone::templates::Template& plan, Paper paper) {
  namespace t = tarvone::templates;
  const auto frame = t::FrameOf(paper, false, false, 0);
  const double page = static_cast<double>(frame.area.Width() * frame.area.Height());
  double cover = 0, bounds = 0;
  for (const auto& part : plan.parts) {
    const auto b = t::BoundsOf(part.drawing).Grown(2);
    bounds += static_cast<double>((b.Width() - 4) * (b.Height() - 4));
    const long w = std::lround(std::ceil(static_cast<double>(b.Width())));
    const long h = std::lround(std::ceil(static_cast<double>(b.Height())));
    std::vector<char> cell(static_cast<std::size_t>(w * h), 0);  // 1 cut, 2 outside
    t::Drawing cut;
    for (const auto& shape : part.drawing.shapes) {
      if (const auto* path = std::get_if<t::Path>(&shape)) {
        if (path->stroke.ink != t::Ink::Grey) cut.Add(shape);
      } else if (const auto* rect = std::get_if<t::Rect>(&shape)) {
        if (rect->outlined && rect->stroke.ink != t::Ink::Grey) cut.Add(shape);
      }
    }
    for (const auto& ink : t::InkBoxes(cut)) {
      for (long x = std::lround(std::floor(static_cast<double>(ink.left - b.left)));
           x < std::lround(std::ceil(static_cast<double>(ink.right - b.left))); ++x) {
        for (long y = std::lround(std::floor(static_cast<double>(ink.top - b.top)));
             y < std::lround(std::ceil(static_cast<double>(ink.bottom - b.top))); ++y) {
          if (x >= 0 && y >= 0 && x < w && y < h) cell[static_cast<std::size_t>(y * w + x)] = 1;
        }
      }
    }
    std::vector<std::pair<long, long>> todo{{0, 0}};
    cell[0] = 2;
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        char& c = cell[static_cast<std::size_t>(ny * w + nx)];
        if (c != 0) continue;
        c = 2;
        todo.push_back({nx, ny});
      }
    }
    cover +=
        static_cast<double>(std::count_if(cell.begin(), cell.end(), [](char c) { return c != 2; }));
  }
  return {cover / page, bounds / page};
}

}  // namespace

int main() {
  struct Design {
    const char* name;
    tarvone::templates::Template plan;
  };
  const Design designs[] = {
      {"1.2 m rib, F/D 0.45", tarvone::templates::DishTemplate(Dish(10.368L, 1.2L, 0.45L, 0, 0))},
      {"3 m rib, F/D 0.55, 0.3 m hub, 12 ribs",
       tarvone::templates::DishTemplate(Dish(1.296L, 3, 0.55L, 0.3L, 12))},
      {"3 m rib, F/D 0.45", tarvone::templates::DishTemplate(Dish(1.296L, 3, 0.45L, 0, 0))},
      {"1296 MHz horn, scaled", tarvone::templates::HornTemplate(Horn(true))},
      {"10.368 GHz horn, scaled", tarvone::templates::HornTemplate(Horn(false))},
  };
  std::printf("%-40s %6s %6s %6s %6s %7s %6s %9s\n", "design", "paper", "pages", "least", "ratio",
              "bounds", "ratio", "frame");
  for (const Design& d : designs) {
    for (Paper paper : {Paper::A4, Paper::Letter}) {
      const auto layout = tarvone::templates::LayOut(d.plan, paper);
      const auto [least, bounds] = LeastPages(d.plan, paper);
      const double pages = static_cast<double>(layout.pages.size());
      std::printf("%-40s %6s %6.0f %6.2f %6.2f %7.2f %6.2f %9s\n", d.name,
                  tarvone::templates::NameOf(paper), pages, least, pages / least, bounds,
                  pages / bounds, layout.frame.landscape ? "landscape" : "portrait");
    }
  }
  return 0;
}
