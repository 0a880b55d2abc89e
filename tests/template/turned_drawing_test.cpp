// A part turned by a quarter for the page: its lines move with it, and its words read the
// right way up.
#include <gtest/gtest.h>

#include "template/drawing.h"

namespace tarvone::testing {
namespace {

using templates::Align;
using templates::Box;
using templates::Text;

// A label that runs upwards (turned -90 degrees, as a side's length beside a rectangle)
// turned anticlockwise would stand on its head: it reads across, left to right, over the
// box the upside-down one would fill. One across turned either way runs up or down.
TEST(TurnedDrawing, WordsNeverStandOnTheirHeads) {
  struct Case {
    const char* name;
    Text text;
    bool clockwise;
    long double rotateDeg;  // after the turn
  };
  const Case cases[] = {
      {"upwards, anticlockwise", {{-2, 20}, "39.3 mm", 3, Align::Middle, -90}, false, 0},
      {"upwards from its start", {{-2, 20}, "39.3 mm", 3, Align::Start, -90}, false, 0},
      {"upwards, clockwise", {{-2, 20}, "39.3 mm", 3, Align::Middle, -90}, true, 0},
      {"across, clockwise", {{10, 5}, "open end", 3, Align::Middle, 0}, true, 90},
      {"across, anticlockwise", {{10, 5}, "open end", 3, Align::Start, 0}, false, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    templates::Drawing d;
    d.Add(c.text);
    const templates::Drawing turned = templates::Turned(d, c.clockwise);
    const Text& t = std::get<Text>(turned.shapes.front());
    EXPECT_NEAR(t.rotateDeg, c.rotateDeg, 1e-9L);
    // Where it lies: the first turned by hand, (x, y) -> (-y, x) or (y, -x), and its box.
    const Box before = templates::BoundsOf(templates::Shape{c.text});
    const auto move = [&](long double x, long double y) {
      return c.clockwise ? templates::Point{-y, x} : templates::Point{y, -x};
    };
    const templates::Point a = move(before.left, before.top), b = move(before.right, before.bottom);
    const Box after = templates::BoundsOf(templates::Shape{t});
    EXPECT_NEAR(after.left, std::min(a.x, b.x), 1e-9L);
    EXPECT_NEAR(after.right, std::max(a.x, b.x), 1e-9L);
    EXPECT_NEAR(after.top, std::min(a.y, b.y), 1e-9L);
    EXPECT_NEAR(after.bottom, std::max(a.y, b.y), 1e-9L);
  }
}

}  // namespace
}  // namespace tarvone::testing
