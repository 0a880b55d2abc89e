// The feed horn as the reports give it: on its own, and as part of a dish.
#pragma once

#include <string>
#include <vector>

#include "design/horn_design.h"
#include "design_cli/design_report.h"
#include "host/host.h"

namespace tarvone {

// The horn as the results file writes it: the F/D it is designed for, the angle and the
// six dimensions in mm. Keys begin with prefix.
std::vector<Quantity> HornQuantities(const HornDesign& horn, const std::string& prefix);

DesignReport HornReport(const HornDesign& horn, const CalendarDate& date);

}  // namespace tarvone
