// What the design views share: drawings of a design to look at rather than to cut, at a
// small scale, with short labels that keep clear of every line and of each other, a
// heading, a key, and the sheet sized to what is drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "template/drawing.h"
#include "template/sheet.h"

namespace tarvone::templates {

// The labels' size on a view: large against the sheet (the design some 80 mm across), so
// that the view is still readable when a phone shows the whole sheet 340 pixels wide.
inline constexpr Extended kViewLabelSize = 5.5L;

// A view: the sheet (one layer, the drawing in sheet coordinates) and the sheet
// millimetres one millimetre of the design takes.
struct View {
  Sheet sheet;
  Extended scale = 0;
};

// "64.0°": an angle to one decimal.
std::string AngleText(Extended deg);

// "F 400.0 mm", with inches "(15 3/4 in)" on a line of its own below.
std::string LabelLength(const std::string& name, Extended mm, bool inches);

// Puts `text` (lines apart at each \n, centred on each other) beside `anchor`: the first spot of a
// ring around it, ever farther out (right, left, above, below, then the corners), where its box
// keeps clear of every line and text already drawn; with `towardsDeg`, only the spots that lie that
// way of it (an angle's label outside its arc). Returns false, the text at the nearest spot, when
// none is clear.
bool PlaceLabel(Drawing& drawing, Point anchor, const std::string& text,
                std::optional<Extended> towardsDeg = std::nullopt, Extended size = kViewLabelSize);

// A small circle about `centre`, for a point the view names (the vertex, the focus).
void Dot(Drawing& drawing, Point centre, Extended radius, const std::string& id);

// A circular arc about `centre` (degrees as ArcTo counts them).
void Arc(Drawing& drawing, Point centre, Extended radius, Extended fromDeg, Extended toDeg,
         Stroke stroke);

// A straight arrow from `from` to `to`, its head at `to`.
void Arrow(Drawing& drawing, Point from, Point to, Stroke stroke);

// A dimension line from a to b with a head at each end.
void DimensionLine(Drawing& drawing, Point a, Point b, Stroke stroke);

// The drawing with its heading above and its key below, on a sheet 6 mm larger all round;
// `title` says in words what the view shows (the SVG's title and label).
Sheet ViewSheet(const Drawing& drawing, const std::string& heading,
                const std::vector<std::string>& key, const std::string& title);

}  // namespace tarvone::templates
