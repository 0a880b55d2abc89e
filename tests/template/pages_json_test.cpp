// The PDF's pages described for a host that draws them itself: what the page's PDF library
// needs to draw the very pages cairo draws, read back as JSON.
#include "template/json/pages_json.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

namespace tarvone::templates {
namespace {

using nlohmann::json;

TEST(PagesJsonTest, EveryPageLayerAndShapeWithAllItCarries) {
  auto part = std::make_shared<Drawing>();
  Path path;
  path.start = {1, 2};
  path.pieces = {LineTo{{10, 2}}, ArcTo{{10, 12}, 10, -90, 0}};
  path.closed = true;
  path.stroke = {0.5L, Ink::Grey, true};
  part->Add(path);
  Rect square;
  square.box = {0, 0, 100, 100};
  square.filled = true;
  square.fill = Ink::CalibrationTint;
  part->Add(square);
  Rect blank;
  blank.box = {5, 6, 7, 8};
  blank.outlined = false;
  part->Add(blank);
  part->Label({3, 4}, "rib 1 \u2013 2", 2.5L, Align::Middle, -90, true);
  // One part tiled over two pages: the same drawing, moved and cut to each page.
  Sheet first;
  first.width = 210;
  first.height = 297;
  first.layers.push_back({part, 10, 20, Box{10, 10, 200, 180}, "rib"});
  Sheet second;
  second.width = 297;
  second.height = 210;
  second.layers.push_back({part, -180, 20, Box{10, 10, 287, 180}, "rib"});
  second.layers.push_back({std::make_shared<Drawing>(), 0, 0, std::nullopt, ""});

  const json pages = json::parse(PagesJson({first, second}, {"a dish", "tarvone 9", 0}));
  EXPECT_EQ(pages["title"], "a dish");
  EXPECT_EQ(pages["creator"], "tarvone 9");
  EXPECT_EQ(pages["font"], "DejaVu Sans");
  ASSERT_EQ(pages["drawings"].size(), 2U) << "the tiled part once, the empty furniture";
  EXPECT_EQ(pages["pages"], json::parse(R"([
    {"width": 210, "height": 297,
     "layers": [{"drawing": 0, "dx": 10, "dy": 20, "clip": [10, 10, 200, 180]}]},
    {"width": 297, "height": 210,
     "layers": [{"drawing": 0, "dx": -180, "dy": 20, "clip": [10, 10, 287, 180]},
                {"drawing": 1, "dx": 0, "dy": 0}]}])"));
  const json& shapes = pages["drawings"][0];
  EXPECT_EQ(shapes[0], json::parse(R"({"type": "path", "start": [1, 2],
    "pieces": [{"line": [10, 2]}, {"arc": [10, 12, 10, -90, 0]}], "closed": true,
    "stroke": {"width": 0.5, "colour": [0.4, 0.4, 0.4], "dash": [3, 2]}})"));
  // The square's tint, 220/235/247 of 255, and a black quarter-millimetre outline.
  EXPECT_EQ(shapes[1]["fill"],
            json::parse("[0.8627450980392157, 0.9215686274509803, 0.9686274509803922]"));
  EXPECT_EQ(shapes[1]["stroke"], json::parse(R"({"width": 0.25, "colour": [0, 0, 0]})"));
  EXPECT_FALSE(shapes[2].contains("stroke")) << "a rectangle without its outline";
  EXPECT_FALSE(shapes[2].contains("fill"));
  EXPECT_EQ(shapes[3], json::parse(R"({"type": "text", "at": [3, 4], "text": "rib 1 \u2013 2",
    "size": 2.5, "align": "middle", "rotate_deg": -90, "bold": true, "colour": [0, 0, 0]})"));
}

}  // namespace
}  // namespace tarvone::templates
