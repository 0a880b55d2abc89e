// The parabolic curve table: for radii along V X, the radius along the curved surface,
// the height above XX and the depth below RR, all in millimetres.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "numeric/extended.h"

namespace tarvone {

struct CurveTableState {
  Extended CurveX = 0.001L;  // radius of the next row in mm; 0.001, not 0, after a reset
  std::uint8_t CurveStopCount = 1;
};
extern CurveTableState CurveTable;
inline auto& CurveX = CurveTable.CurveX;
inline auto& CurveStopCount = CurveTable.CurveStopCount;

void ResetCurveTableState();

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

void ResetCurveTable();
// The point for the current CurveX of the computed dish, then advance to the next radius.
CurvePoint NextCurvePoint();
// A point as a row of the table: V X and V R whole, height and depth with decimals.
std::string CurveRowText(const CurvePoint& point, int decimals);
// NextCurvePoint as the row text of the table.
std::string NextCurveRow();

}  // namespace tarvone
