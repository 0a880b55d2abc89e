// The parabolic curve table: for radii along V X, the radius along the curved surface,
// the height above XX and the depth below RR, all in millimetres.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvone {

struct CurveTableState {
  long double CurveX = 0.001L;  // radius of the next row in mm; 0.001, not 0, after a reset
  std::uint8_t CurveStopCount = 1;
};
extern CurveTableState CurveTable;
inline auto& CurveX = CurveTable.CurveX;
inline auto& CurveStopCount = CurveTable.CurveStopCount;

void ResetCurveTableState();

inline const std::array<std::string, 4> CurveHeader = {"", "Radius  Radius  Height  Depth",
                                                       "along   along    from   from",
                                                       " V X     V R      XX     RR"};

void ResetCurveTable();
// The row for the current CurveX, then advance to the next radius.
std::string NextCurveRow();

}  // namespace tarvone
