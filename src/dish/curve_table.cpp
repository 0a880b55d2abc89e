#include "dish/curve_table.h"

namespace tarvone {

CurveTableState CurveTable;

void ResetCurveTableState() { CurveTable = CurveTableState{}; }

void ResetCurveTable() {
  CurveStopCount = 1;
  CurveX = 0.001L;
}

std::string NextCurveRow() { return std::string(30, ' '); }

}  // namespace tarvone
