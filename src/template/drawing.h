// A drawing described once, in millimetres, for the printable templates: paths of straight
// and circular pieces, rectangles and text, with y growing down the sheet as on paper. The
// PDF and SVG back ends draw the same description; a test can check it directly.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "numeric/extended.h"

namespace tarvone::templates {

struct Point {
  Extended x = 0;
  Extended y = 0;
};

struct Box {
  Extended left = 0;
  Extended top = 0;
  Extended right = 0;
  Extended bottom = 0;
  Extended Width() const { return right - left; }
  Extended Height() const { return bottom - top; }
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  Box Grown(Extended by) const { return {left - by, top - by, right + by, bottom + by}; }
  Box Moved(Extended dx, Extended dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
};
Box Union(const Box& a, const Box& b);

// The inks of lines, text and fills; the tint is the calibration square's pale fill, used for
// nothing else so that a rendered page shows the square alone in that colour.
enum class Ink { Black, Grey, White, CalibrationTint };

struct Stroke {
  Extended width = 0.25L;  // mm
  Ink ink = Ink::Black;
  bool dashed = false;  // 3 mm dashes, 2 mm gaps
};

// One piece of a path: a straight line to `to`, or a circular arc about `centre` from
// angle `from` to angle `to` (degrees, measured from +x towards +y, that is clockwise on
// the sheet); the arc starts where the path stands.
struct LineTo {
  Point to;
};
struct ArcTo {
  Point centre;
  Extended radius = 0;
  Extended fromDeg = 0;
  Extended toDeg = 0;
};
using PathPiece = std::variant<LineTo, ArcTo>;

struct Path {
  Point start;
  std::vector<PathPiece> pieces;
  bool closed = false;
  Stroke stroke;
  std::string id;  // kept in the SVG so that cutter software and tests can find the shape
};

struct Rect {
  Box box;
  Stroke stroke;
  bool filled = false;
  Ink fill = Ink::White;
  bool outlined = true;
  std::string id;
};

enum class Align { Start, Middle, End };

struct Text {
  Point at;              // the baseline point that Align refers to
  std::string text;      // UTF-8
  Extended size = 3.5L;  // mm, the font's em height
  Align align = Align::Start;
  Extended rotateDeg = 0;  // about `at`; -90 reads upwards
  bool bold = false;
};

using Shape = std::variant<Path, Rect, Text>;

struct Drawing {
  std::vector<Shape> shapes;

  void Add(Shape shape) { shapes.push_back(std::move(shape)); }
  void Line(Point a, Point b, Stroke stroke = {});
  void Polyline(const std::vector<Point>& points, Stroke stroke = {}, std::string id = {});
  void Label(Point at, std::string text, Extended size = 3.5L, Align align = Align::Start,
             Extended rotateDeg = 0, bool bold = false);
  // Everything of `other`, scaled about the origin and then moved by (dx, dy); line
  // widths stay as they are, so a reduced copy stays readable.
  void Append(const Drawing& other, Extended dx, Extended dy, Extended scale = 1);
};

// The drawing turned a quarter about the origin: clockwise on the sheet (x, y) -> (-y, x),
// else anticlockwise (x, y) -> (y, -x); texts turn with it, but one that would stand on
// its head is written the right way up over the same place.
Drawing Turned(const Drawing& drawing, bool clockwise);

// The point at angle `deg` on a circle.
Point OnCircle(Point centre, Extended radius, Extended deg);
// How far apart two points are.
Extended Distance(Point a, Point b);

// Where a shape lies, text by an estimate of the font's advance (generous, for keeping
// things apart, not for typesetting).
Box BoundsOf(const Shape& shape);
Box BoundsOf(const Drawing& drawing);

// The four corners of a text's box, turned with the text: along the baseline from its
// start, then back along the top.
struct Quad {
  Point corner[4];
};
Quad TextQuad(const Text& text);
// Whether two such boxes, or a box and a line from a to b, meet (separating axes).
bool QuadsMeet(const Quad& a, const Quad& b);
bool SegmentMeetsQuad(Point a, Point b, const Quad& quad);

// The straight pieces that draw a path or a rectangle's outline (arcs in steps of at most
// 2 degrees); none for text or a fill without an outline.
std::vector<std::pair<Point, Point>> SegmentsOf(const Shape& shape);

// What of the drawing lies on `box`, for a page that shows only that part of it: the
// shapes that meet it, a long path cut to the runs of its pieces that do (a dashed path
// kept whole, so that its dashes fall the same on every page).
Drawing ClippedTo(const Drawing& drawing, const Box& box);

// Small boxes that together cover every line and text of the drawing (lines in pieces of
// at most 5 mm), for finding empty room on a sheet; without the construction lines (those
// in grey: axes, reference lines), what a block on top must never hide.
std::vector<Box> InkBoxes(const Drawing& drawing, bool withConstruction = true);

// Lengths for labels: one decimal, an exact half rounded away from zero.
std::string Mm(Extended value);
// "123.4 mm", and with inches "123.4 mm (4 7/8 in)": the nearest sixteenth, as a builder's
// rule reads.
std::string Length(Extended mm, bool inches);

}  // namespace tarvone::templates
