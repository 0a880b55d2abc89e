// The dish screen's curve table: for radii along V X, the radius along the curved surface,
// the height above XX and the depth below RR, all in millimetres.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/dish_curve.h"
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

void ResetCurveTable();
// The point for the current CurveX of the computed dish, then advance to the next radius.
CurvePoint NextCurvePoint();
// NextCurvePoint as the row text of the table.
std::string NextCurveRow();

}  // namespace tarvone
