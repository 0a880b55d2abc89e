// The parabolic curve table as values: for radii along V X, the radius along the curved
// surface, the height above XX and the depth below RR, all in millimetres.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "numeric/extended.h"

namespace tarvone {

// The table's heading, lines 1 to 3.
inline const std::array<std::string, 4> CurveHeader = {"", "Radius  Radius  Height  Depth",
                                                       "along   along    from   from",
                                                       " V X     V R      XX     RR"};

// One point of the profile, all in mm: the radius along V X, the radius along the curved
// surface from the vertex (half the arc across the chord), the height above XX and the
// depth below RR.
struct CurvePoint {
  Extended vx = 0;
  Extended vr = 0;
  Extended height = 0;
  Extended depth = 0;
};

// The point at radius x mm (x > 0) of the paraboloid with focal distance focalM in
// metres, whose rim lies depthMm below XX.
CurvePoint CurvePointAt(Extended x, Extended focalM, Extended depthMm);

// The computed dish the table walks over.
struct CurveShape {
  Extended focalDistanceM = 0;
  Extended depthMm = 0;
  Extended stepMm = 0;
  Extended diameterM = 0;
};

// Where the table stands: the radius of its next row (0.001 mm, never 0, at the start) and
// how often the walk has been stopped at the rim (1 before it got there).
struct CurveWalk {
  Extended x = 0.001L;
  int stops = 1;
};

// The point at walk.x, then the walk one step on, held at the rim once it gets there.
CurvePoint StepAlongCurve(CurveWalk& walk, const CurveShape& shape);

// The rows from the vertex to the first row at the rim, at most `most` of them.
std::vector<CurvePoint> CurveToRim(const CurveShape& shape, std::size_t most);

// A point as a row of the table: V X and V R whole, height and depth with decimals.
std::string CurveRowText(const CurvePoint& point, int decimals);

}  // namespace tarvone
