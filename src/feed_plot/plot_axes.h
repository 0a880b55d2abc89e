// The pieces a plot of curves is drawn with, in millimetres on a sheet: a panel's axes with
// their ticks, grid and labels, curves held to the panel, a key under it and a ring that
// marks a point. Black and grey only, so that a plot prints in black and white.
#pragma once

#include <string>
#include <vector>

#include "template/drawing.h"

namespace tarvone::plot {

// The sheet a plot is drawn on, A4 across, in mm, and the height of its ticks' text.
inline constexpr Extended kSheetWidth = 297;
inline constexpr Extended kSheetHeight = 210;
inline constexpr Extended kTickText = 3.2L;

// A number with this many decimals, never "-0".
std::string Fixed(Extended value, int decimals);

// A tick step of 1, 2 or 5 times a power of ten that gives about `count` intervals, and
// the decimals its ticks need.
Extended NiceStep(Extended span, int count);
int DecimalsOf(Extended step);

// A panel's plotting area on the sheet and the ranges its axes show; `down`: y grows
// downwards, as a depth does.
struct Axes {
  templates::Box area;
  Extended x0, x1, y0, y1;
  bool down = false;

  // The sheet's point for (x, y), y held to the panel's range.
  templates::Point At(Extended x, Extended y) const;
};

// yLabelGap: how far left of the panel the y axis's label stands, clear of its ticks'.
void DrawAxes(templates::Drawing& drawing, const Axes& axes, Extended xStep, Extended yStep,
              const std::string& xLabel, const std::string& yLabel, Extended yLabelGap = 13);

// A curve from its samples in the axes' units, held to the panel's range.
void DrawCurve(templates::Drawing& drawing, const Axes& axes,
               const std::vector<templates::Point>& samples, const templates::Stroke& stroke,
               const std::string& id);

// How a key shows what it names: a piece of a curve, or the mark its points are drawn with.
enum class KeyMark { Line, Ring, Cross };
struct KeyEntry {
  templates::Stroke stroke;
  std::string name;
  KeyMark mark = KeyMark::Line;
};
// A key under a panel: each entry's mark in its stroke and its name, two to a row.
void DrawKey(templates::Drawing& drawing, const templates::Box& area,
             const std::vector<KeyEntry>& entries);

// A small ring about a point of the sheet.
void DrawMarker(templates::Drawing& drawing, templates::Point at);

// A measured point's mark, 1.6 mm across: a ring, or a cross for points of another set.
void DrawPointRing(templates::Drawing& drawing, templates::Point at,
                   const templates::Stroke& stroke);
void DrawPointCross(templates::Drawing& drawing, templates::Point at,
                    const templates::Stroke& stroke);

}  // namespace tarvone::plot
