// The W2IMU feed horn from the command line, by the horn's own computation: the scaled
// design, or the formula method for a given F/D.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design_cli/design_inputs.h"
#include "design_cli/design_report.h"
#include "platform/host.h"

namespace tarvone {

// The horn's F/D entered after its frequency (shared with the dish, already in the
// tables): none keeps the scaled method. Throws UsageError outside 0.52 to 0.77.
void EnterHornInputs(const std::optional<GivenValue>& formulaFd);

// The computed horn, as the results file writes it: the F/D it is designed for, the angle
// and the six dimensions in mm. Keys begin with prefix.
std::vector<Quantity> HornQuantities(const std::string& prefix);

DesignReport DesignHorn(const HornDesign& design, const CalendarDate& date);

}  // namespace tarvone
