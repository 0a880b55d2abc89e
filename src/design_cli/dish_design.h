// A dish designed from the command line: the inputs entered on the dish's tables in the
// screen's order (frequency, diameter, then F/D, focal distance or depth, then the step),
// each checked against the limits the screen shows at that point, then the horn, the
// curve to the rim, the ribs and the surface accuracy.
#pragma once

#include "design_cli/design_inputs.h"
#include "design_cli/design_report.h"
#include "platform/host.h"

namespace tarvone {

// Throws UsageError for a value outside its limits.
DesignReport DesignDish(const DishDesign& design, const CalendarDate& date);

}  // namespace tarvone
