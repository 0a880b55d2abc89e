// The dish as the report gives it: the dish screen's results file first, then every
// value by name with the horn, the ribs and the surface accuracy, and the curve points.
#pragma once

#include "design/dish_design.h"
#include "design_cli/design_report.h"

namespace tarvone {

// stepNote: a line the text carries after the results file, or empty.
DesignReport DishReport(const DishDesign& dish, const std::string& stepNote = "");

// The efficiency of a feed on the dish, as a group after the rest; its gain at 55 % is the
// results file's figure. A feed other than the design's own horn is told first, with the
// word that the results file's horn is the screens' W2IMU design, not this feed.
void AddDishFeed(DesignReport& report, ReportGroup efficiency, bool feedIsTheHorn);

}  // namespace tarvone
