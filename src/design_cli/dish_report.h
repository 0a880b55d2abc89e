// The dish as the report gives it: the dish screen's results file first, then every
// value by name with the horn, the ribs and the surface accuracy, and the curve points.
#pragma once

#include "design/dish_design.h"
#include "design_cli/design_report.h"

namespace tarvone {

// stepNote: a line the text carries after the results file, or empty.
DesignReport DishReport(const DishDesign& dish, const std::string& stepNote = "");

}  // namespace tarvone
