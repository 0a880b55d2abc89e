// The views of a design as geometry: the points the eye looks for (vertex, focus, rim,
// the horn's mouth) where the worked figures put them at the view's scale, the measures
// a builder takes (H across the rim, d square to it) found again on the drawing, and over
// a table of designs no label on a line or on another label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "template/dish_view.h"
#include "template/offset_view.h"
#include "template/svg/svg_writer.h"

namespace tarvone::testing {
namespace {

using templates::Point;

const templates::Drawing& DrawingOf(const templates::View& view) {
  return *view.sheet.layers.front().drawing;
}

const templates::Path* PathWithId(const templates::View& view, const std::string& id) {
  for (const auto& shape : DrawingOf(view).shapes) {
    const auto* path = std::get_if<templates::Path>(&shape);
    if (path != nullptr && path->id == id) return path;
  }
  return nullptr;
}

// A polyline's points, or a circle's centre.
std::vector<Point> PointsOf(const templates::Path& path) {
  std::vector<Point> points{path.start};
  for (const auto& piece : path.pieces) {
    if (const auto* line = std::get_if<templates::LineTo>(&piece)) points.push_back(line->to);
  }
  return points;
}

Point CentreOf(const templates::View& view, const std::string& id) {
  const templates::Path* path = PathWithId(view, id);
  EXPECT_NE(path, nullptr) << id;
  if (path == nullptr) return {};
  return std::get<templates::ArcTo>(path->pieces.front()).centre;
}

std::vector<std::string> Labels(const templates::View& view) {
  std::vector<std::string> labels;
  for (const auto& shape : DrawingOf(view).shapes) {
    if (const auto* text = std::get_if<templates::Text>(&shape)) labels.push_back(text->text);
  }
  return labels;
}

bool HasLabel(const templates::View& view, const std::string& label) {
  const auto labels = Labels(view);
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// Each label that meets a line, another label, or the sheet's edge.
std::vector<std::string> LabelFaults(const templates::View& view) {
  std::vector<std::string> faults;
  const auto& shapes = DrawingOf(view).shapes;
  const templates::Box sheet{0, 0, view.sheet.width, view.sheet.height};
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const auto* text = std::get_if<templates::Text>(&shapes[i]);
    if (text == nullptr) continue;
    const templates::Quad quad = templates::TextQuad(*text);
    for (const Point& corner : quad.corner) {
      if (corner.x < sheet.left || corner.x > sheet.right || corner.y < sheet.top ||
          corner.y > sheet.bottom) {
        faults.push_back("\"" + text->text + "\" runs off the sheet");
        break;
      }
    }
    bool onLine = false;
    for (std::size_t j = 0; j < shapes.size(); ++j) {
      if (const auto* other = std::get_if<templates::Text>(&shapes[j])) {
        if (j > i && templates::QuadsMeet(quad, templates::TextQuad(*other))) {
          faults.push_back("\"" + text->text + "\" overlaps \"" + other->text + "\"");
        }
        continue;
      }
      for (const auto& [a, b] : templates::SegmentsOf(shapes[j])) {
        onLine = onLine || templates::SegmentMeetsQuad(a, b, quad);
      }
    }
    if (onLine) faults.push_back("\"" + text->text + "\" is on a line");
  }
  return faults;
}

templates::DishViewInput Dish(long double diameterMm, long double fd) {
  templates::DishViewInput dish;
  dish.frequencyGhz = 10.368L;
  dish.diameterMm = diameterMm;
  dish.focalMm = fd * diameterMm;
  return dish;
}

// F = F/D x D; the depth D^2 / 16F; the rim seen from the focus 2 atan(D / 4F) off the axis.
TEST(DishView, FocusDepthAndRimAtTheWorkedFigures) {
  struct Case {
    long double diameterMm, fd;
    long double focalMm, depthMm;
    const char* labels[4];
  };
  const Case cases[] = {
      {1000, 0.4L, 400, 156.25L, {"F 400.0 mm", "d 156.3 mm", "D 1000.0 mm", "64.0\u00b0"}},
      {1200, 0.45L, 540, 166.667L, {"F 540.0 mm", "d 166.7 mm", "D 1200.0 mm", "58.1\u00b0"}},
      {10000, 0.5L, 5000, 1250, {"F 5000.0 mm", "d 1250.0 mm", "D 10000.0 mm", "53.1\u00b0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.diameterMm));
    const templates::View view = templates::DishView(Dish(c.diameterMm, c.fd));
    const Point vertex = CentreOf(view, "vertex"), focus = CentreOf(view, "focus");
    EXPECT_NEAR(vertex.x, focus.x, 1e-9L);  // on the axis
    EXPECT_NEAR((vertex.y - focus.y) / view.scale, c.focalMm, 1e-6L);
    const templates::Path* profile = PathWithId(view, "dish-profile");
    ASSERT_NE(profile, nullptr);
    const std::vector<Point> curve = PointsOf(*profile);
    EXPECT_NEAR((curve.back().x - curve.front().x) / view.scale, c.diameterMm, 1e-6L);
    EXPECT_NEAR((vertex.y - curve.front().y) / view.scale, c.depthMm, 1e-3L);
    EXPECT_NEAR(curve.front().y, curve.back().y, 1e-9L);
    // The lowest point of the section is the vertex.
    const auto lowest =
        std::max_element(curve.begin(), curve.end(), [](Point a, Point b) { return a.y < b.y; });
    EXPECT_NEAR(Distance(*lowest, vertex), 0, 1e-9L);
    for (const char* label : c.labels) EXPECT_TRUE(HasLabel(view, label)) << label;
  }
}

// The horn's aperture at the focus, as wide as cylinder B, the horn going away from the dish;
// a horn too small to see, or another feed, is a mark.
TEST(DishView, TheFeedFacesTheDishFromTheFocus) {
  templates::DishViewInput dish = Dish(1200, 0.45L);
  dish.horn = templates::HornOutline{147.1L, 114.6L, 200.6L, 160.3L, 30};
  const templates::View view = templates::DishView(dish);
  const Point focus = CentreOf(view, "focus");
  const templates::Path* horn = PathWithId(view, "feed-horn");
  ASSERT_NE(horn, nullptr);
  const std::vector<Point> outline = PointsOf(*horn);
  EXPECT_NEAR(outline.front().y, focus.y, 1e-9L);
  EXPECT_NEAR(outline.back().y, focus.y, 1e-9L);
  EXPECT_NEAR((outline.back().x - outline.front().x) / view.scale, 200.6L, 1e-6L);
  EXPECT_NEAR((outline.front().x + outline.back().x) / 2, focus.x, 1e-9L);
  for (const Point& p : outline) EXPECT_LE(p.y, focus.y + 1e-9L);  // up the sheet, away
  EXPECT_TRUE(HasLabel(view, "W2IMU horn"));

  dish.diameterMm = 100000;  // the same horn 0.2 mm wide on the sheet
  dish.focalMm = 45000;
  EXPECT_EQ(PathWithId(templates::DishView(dish), "feed-horn"), nullptr);
  dish = Dish(1000, 0.4L);
  dish.feed = "feed cos:2";
  const templates::View marked = templates::DishView(dish);
  EXPECT_EQ(PathWithId(marked, "feed-horn"), nullptr);
  EXPECT_TRUE(HasLabel(marked, "feed cos:2"));
}

// The published example of an offset TV dish 460 mm wide, 500 mm high and 43 mm deep:
// f = W^3 / 16 d H = 282.95 mm; the rim 11.08 to 471.08 mm from the axis; the feed aimed
// 40.90 degrees off the axis to fill 77.31.
TEST(OffsetView, FocusRimAndAimOfTheWorkedExample) {
  const templates::View view = templates::OffsetView({10.489L, 460, 500, 43});
  const Point vertex = CentreOf(view, "vertex"), focus = CentreOf(view, "focus");
  EXPECT_NEAR(vertex.x, focus.x, 1e-9L);
  EXPECT_NEAR((vertex.y - focus.y) / view.scale, 282.953L, 1e-3L);
  const templates::Path* dish = PathWithId(view, "offset-dish");
  ASSERT_NE(dish, nullptr);
  const std::vector<Point> curve = PointsOf(*dish);
  const Point near = curve.front(), far = curve.back();
  EXPECT_NEAR((near.x - vertex.x) / view.scale, 11.075L, 1e-3L);
  EXPECT_NEAR((far.x - vertex.x) / view.scale, 471.075L, 1e-3L);
  // What the builder measured, found again: H edge to edge, d the deepest square to it.
  EXPECT_NEAR(Distance(near, far) / view.scale, 500, 1e-6L);
  long double deepest = 0;
  for (const Point& p : curve) {
    const long double across =
        ((p.x - near.x) * (far.y - near.y) - (p.y - near.y) * (far.x - near.x)) /
        Distance(near, far);
    deepest = std::max(deepest, std::fabs(across));
  }
  EXPECT_NEAR(deepest / view.scale, 43, 0.01L);
  for (const char* label : {"f 283.0 mm", "W 460.0 mm", "H 500.0 mm", "d 43.0 mm", "aim 40.9\u00b0",
                            "fills 77.3\u00b0", "beam"}) {
    EXPECT_TRUE(HasLabel(view, label)) << label;
  }
}

TEST(Views, LabelsKeepClearOfLinesAndOfEachOther) {
  std::vector<std::pair<std::string, templates::View>> views;
  for (long double diameter : {400.0L, 1000.0L, 3000.0L, 10000.0L}) {
    for (long double fd : {0.251L, 0.3L, 0.45L, 0.7L, 1.0L}) {
      for (bool extras : {false, true}) {
        templates::DishViewInput dish = Dish(diameter, fd);
        if (extras) {
          dish.hubDiameterMm = diameter / 6;
          dish.horn = templates::HornOutline{0.89L * 29, 0.96L * 29, 1.31L * 29, 0.72L * 29, 30};
          dish.inches = true;
        }
        std::ostringstream name;
        name << "dish " << static_cast<double>(diameter) << " mm F/D " << static_cast<double>(fd)
             << (extras ? " with hub, horn, inches" : "");
        views.emplace_back(name.str(), templates::DishView(dish));
      }
    }
  }
  // From a dish almost centred (H = W) to the steepest offset (H = 2W), shallow and deep.
  for (long double height : {460.0L, 500.0L, 700.0L, 920.0L}) {
    for (long double depth : {4.6L, 43.0L, 115.0L}) {
      for (bool inches : {false, true}) {
        std::ostringstream name;
        name << "offset 460 x " << static_cast<double>(height) << " mm, "
             << static_cast<double>(depth) << " mm deep" << (inches ? " in inches" : "");
        views.emplace_back(name.str(),
                           templates::OffsetView({10.489L, 460, height, depth, inches}));
      }
    }
  }
  for (const auto& [name, view] : views) {
    SCOPED_TRACE(name);
    for (const std::string& fault : LabelFaults(view)) ADD_FAILURE() << fault;
  }
}

// The SVG scales to whatever holds it and says what it shows.
TEST(Views, SvgHasAViewBoxAndATitle) {
  const std::string svg = templates::SvgDocument(templates::DishView(Dish(1000, 0.4L)).sheet);
  EXPECT_NE(svg.find(" viewBox=\"0 0 "), std::string::npos);
  EXPECT_NE(svg.find(" role=\"img\" aria-label=\"Side section of the dish, 1000.0 mm across"),
            std::string::npos);
  EXPECT_NE(svg.find("<title>Side section of the dish, 1000.0 mm across, F/D 0.400: the focus "
                     "400.0 mm from the vertex, depth 156.3 mm"),
            std::string::npos);
}

}  // namespace
}  // namespace tarvone::testing
