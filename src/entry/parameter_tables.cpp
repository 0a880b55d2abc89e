/*
 * Owns the tables and edit state the screens share and picks, by the open calculator, where a
 * row's value and limits lie.
 */
#include "entry/parameter_tables.h"

#include "numeric/extended.h"

namespace tarvone {

ParameterTables Tables;
EditState Edit;

// Assigning into the existing objects keeps references such as DishValue and CalcMode bound to
// them.
void ResetParameterTables() {
  Tables = ParameterTables{};
  Edit = EditState{};
}

const std::array<std::string, 7> DishRowText = {
    "",
    "Freqency GHz 1.296 0.100 50.00",
    "Diameter   m 10.00       100.0",
    "Focal dist m 5.000 2.510 10.00",
    "F/D ratio    0.500 0.251 1.000",
    "Dish depth m",
    "V X step  mm          10  2500",
};

const std::array<std::string, 7> HornRowText = {
    "", "", "", "", "", "F/D ratio    0.550 0.52  0.77", "Freqency GHz 5.296 0.100 50.0",
};

const std::array<std::string, 7> MeshRowText = {
    "",
    "",
    "",
    "",
    "Freqency GHz 1.296 0.10  50.0",
    "Wire dia. mm 1.540 0.30  10.0",
    "Spacing S mm 23.10 1.00  99.9",
};

// The reference is into the live table, so assigning through it stores the value.
Extended& RowValue(int row) {
  switch (CalcMode) {
    case CalcKind::Horn:
      return HornValue[row];
    case CalcKind::Mesh:
      return MeshValue[row];
    default:
      return DishValue[row];
  }
}

// Mesh row 4 and horn row 6 both give slot 8.
int LimitSlot(int row) {
  switch (CalcMode) {
    case CalcKind::Horn:
      return row + 2;
    case CalcKind::Mesh:
      return row + 4;
    default:
      return row;
  }
}

}  // namespace tarvone
