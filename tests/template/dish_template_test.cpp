#include "template/dish_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "template/sheet_layout.h"
#include "template/svg/svg_writer.h"
#include "template/svg_reading.h"

namespace tarvone::testing {
namespace {

using templates::DishTemplate;
using templates::DishTemplateInput;

// The default dish of the calculator: 10 m, F/D 0.5, V X step 250 mm.
const DishTemplateInput kTenMetres{
    .frequencyGhz = 1.296L, .diameterM = 10, .focalM = 5, .depthMm = 1250.004L, .stepMm = 250};

bool HasText(const templates::Drawing& drawing, const std::string& text) {
  return std::any_of(drawing.shapes.begin(), drawing.shapes.end(), [&](const auto& shape) {
    const auto* t = std::get_if<templates::Text>(&shape);
    return t != nullptr && t->text == text;
  });
}

TEST(DishTemplate, CurvePointsAreTheCurveTableRadii) {
  struct Case {
    const char* name;
    DishTemplateInput dish;
    std::vector<long double> first;  // the first radii, mm
    long double last;
    std::size_t count;
  };
  DishTemplateInput hub = kTenMetres;
  hub.hubDiameterM = 0.3L;
  DishTemplateInput onRim = kTenMetres;
  onRim.stepMm = 500;
  DishTemplateInput wide = kTenMetres;
  wide.stepMm = 2500 * 3;
  const Case cases[] = {
      {"twenty steps", kTenMetres, {0, 250, 500}, 5000, 21},
      {"from the hub's edge", hub, {150, 250, 500}, 5000, 21},
      // 4500 + 500 reaches the rim exactly; the rim is still one point
      {"step ending on the rim", onRim, {0, 500, 1000}, 5000, 11},
      {"step wider than the radius", wide, {0}, 5000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto radii = templates::CurvePointRadii(c.dish);
    ASSERT_EQ(radii.size(), c.count);
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_NEAR(radii[i], c.first[i], 1e-9L);
    EXPECT_NEAR(radii.back(), c.last, 1e-9L);
  }
}

TEST(DishTemplate, LabelsEveryPointWithItsRadiusAndHeight) {
  const auto plan = DishTemplate(kTenMetres);
  // Heights x^2 / 4f of the curve table's rows, to one decimal.
  for (const char* label :
       {"x 0  h 0.0", "x 250  h 3.1", "x 500  h 12.5", "x 4750  h 1128.1", "x 5000  h 1250.0"}) {
    EXPECT_TRUE(HasText(plan.parts.front().drawing, label)) << label;
  }
}

// With inches the labels carry the nearest sixteenth too: x = 300 mm is 11.81 in, 189/16;
// h = 300^2 / (4 x 270) = 83.3 mm is 3.28 in, 52/16. The square gets inch rulers, 3 in long.
TEST(DishTemplate, InchesInTheLabelsAndTheRulers) {
  DishTemplateInput dish{
      .frequencyGhz = 10.368L, .diameterM = 0.6L, .focalM = 0.27L, .depthMm = 83.3L, .stepMm = 15};
  dish.inches = true;
  const std::string svg = templates::SvgDocument(templates::CutterSheet(DishTemplate(dish)));
  for (const char* words : {"x 300 (11 13/16)  h 83.3 (3 1/4)", "x 150 (5 7/8)  h 20.8 (13/16)",
                            "depth 83.3 mm (3 1/4 in)", ">3 in<"}) {
    EXPECT_NE(svg.find(words), std::string::npos) << words;
  }
  dish.inches = false;
  const std::string metric = templates::SvgDocument(templates::CutterSheet(DishTemplate(dish)));
  EXPECT_NE(metric.find("x 300  h 83.3"), std::string::npos);
  EXPECT_EQ(metric.find(" in)"), std::string::npos);
  EXPECT_EQ(metric.find(">3 in<"), std::string::npos);
}

TEST(DishTemplate, TitleNamesTheDesign) {
  DishTemplateInput dish = kTenMetres;
  dish.hubDiameterM = 0.3L;
  dish.ribs = 8;
  const auto plan = DishTemplate(dish);
  const auto has = [&](const std::string& line) {
    return std::find(plan.title.begin(), plan.title.end(), line) != plan.title.end();
  };
  EXPECT_TRUE(has("frequency 1.296 GHz, diameter 10.000 m"));
  EXPECT_TRUE(has("F/D 0.500, focal distance 5000.0 mm"));
  EXPECT_TRUE(has("depth 1250.0 mm"));
  // Along the curve of a 10 m dish with f = 5 m: 5201.1 mm from the vertex to the rim,
  // 5051.1 mm from the edge of a 0.3 m hub.
  EXPECT_TRUE(has("rib length 5051.1 mm along the curve"));
  EXPECT_TRUE(has("from the hub's edge to the rim"));
  EXPECT_TRUE(has("8 ribs, 3927.0 mm apart at the rim"));
  EXPECT_TRUE(plan.title.front().find("tarvone") != std::string::npos);
  const auto vertexPlan = DishTemplate(kTenMetres);
  EXPECT_NE(std::find(vertexPlan.title.begin(), vertexPlan.title.end(),
                      "rib length 5201.1 mm along the curve"),
            vertexPlan.title.end());
}

TEST(DishTemplate, HubDiscHasItsDiameterAndRibSpacings) {
  DishTemplateInput dish = kTenMetres;
  dish.hubDiameterM = 0.3L;
  dish.ribs = 8;
  const std::string svg = templates::SvgDocument(templates::CutterSheet(DishTemplate(dish)));
  const auto commands = PathCommands(Attribute(ElementWithId(svg, "hub-disc"), "d"));
  ASSERT_FALSE(commands.empty());
  for (const auto& c : commands) {
    if (c.letter == 'A') {
      EXPECT_NEAR(c.numbers[0], 150.0L, 1e-3L);
    }
  }
  // 2 pi r / N on the hub (r 150 mm) and on the rim (r 5000 mm)
  EXPECT_NE(svg.find("rib spacing on the hub 117.8 mm"), std::string::npos);
  EXPECT_NE(svg.find("rib spacing on the rim 3927.0 mm"), std::string::npos);
  EXPECT_EQ(ElementWithId(templates::SvgDocument(templates::CutterSheet(DishTemplate(kTenMetres))),
                          "hub-disc"),
            "");
}

// The curve in the SVG, at 1:1: every point of the path, and the middle of every piece
// between them, within 0.1 mm of y = x^2 / 4f. The vertex is found from the rim end, so a
// curve that starts at the hub is checked the same way.
TEST(DishTemplate, SvgCurveFollowsTheParabolaAtFullSize) {
  struct Case {
    const char* name;
    DishTemplateInput dish;
  };
  DishTemplateInput small{
      .frequencyGhz = 10.368L, .diameterM = 0.6L, .focalM = 0.27L, .depthMm = 83.33L, .stepMm = 15};
  DishTemplateInput deep{.frequencyGhz = 24.048L,
                         .diameterM = 0.1L,
                         .focalM = 0.0251L,
                         .depthMm = 24.9L,
                         .stepMm = 10};
  DishTemplateInput hub = kTenMetres;
  hub.hubDiameterM = 0.3L;
  const Case cases[] = {
      {"0.6 m at F/D 0.45", small}, {"0.1 m at F/D 0.251", deep}, {"10 m from a 0.3 m hub", hub}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string svg = templates::SvgDocument(templates::CutterSheet(DishTemplate(c.dish)));
    const std::string root = svg.substr(svg.find("<svg"));
    const std::string widthMm = Attribute(root, "width");
    ASSERT_EQ(widthMm.substr(widthMm.size() - 2), "mm");
    const std::string viewBox = Attribute(root, "viewBox");
    EXPECT_EQ(viewBox.substr(0, 4), "0 0 ");
    EXPECT_NEAR(std::strtold(widthMm.c_str(), nullptr), std::strtold(viewBox.c_str() + 4, nullptr),
                1e-9L);
    const auto commands = PathCommands(Attribute(ElementWithId(svg, "profile-curve"), "d"));
    ASSERT_GT(commands.size(), 10u);
    std::vector<std::pair<long double, long double>> points;
    for (const auto& command : commands) {
      ASSERT_TRUE(command.letter == 'M' || command.letter == 'L');
      points.push_back({command.numbers[0], command.numbers[1]});
    }
    const long double focal = c.dish.focalM * 1000, rim = c.dish.diameterM * 500;
    const long double vx = points.back().first - rim;
    const long double vy = points.back().second + rim * rim / (4 * focal);
    EXPECT_NEAR(points.front().first - vx, c.dish.hubDiameterM * 500, 1e-3L);
    const auto offCurve = [&](long double x, long double y) {
      return std::fabs((vy - y) - (x - vx) * (x - vx) / (4 * focal));
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
      ASSERT_LT(offCurve(points[i].first, points[i].second), 0.1L) << "point " << i;
      if (i == 0) continue;
      const long double mx = (points[i - 1].first + points[i].first) / 2;
      const long double my = (points[i - 1].second + points[i].second) / 2;
      ASSERT_LT(offCurve(mx, my), 0.1L) << "between points " << i - 1 << " and " << i;
    }
  }
}

TEST(DishTemplate, SvgCalibrationSquareIsOneHundredMillimetres) {
  const std::string svg = templates::SvgDocument(templates::CutterSheet(DishTemplate(kTenMetres)));
  const std::string square = ElementWithId(svg, "calibration-square");
  ASSERT_FALSE(square.empty());
  EXPECT_EQ(Attribute(square, "width"), "100");
  EXPECT_EQ(Attribute(square, "height"), "100");
  // One square on the one sheet.
  EXPECT_EQ(svg.find("calibration-square", svg.find("calibration-square") + 1), std::string::npos);
}

}  // namespace
}  // namespace tarvone::testing
