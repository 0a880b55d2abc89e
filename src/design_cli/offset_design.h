// The focal point of an offset dish one already has, from its measured rim and depth,
// with gain and beamwidth by the dish formulas for a dish as wide as the rim.
#pragma once

#include "design_cli/design_inputs.h"
#include "design_cli/design_report.h"
#include "platform/host.h"

namespace tarvone {

DesignReport DesignOffset(const OffsetDesign& design, const CalendarDate& date);

}  // namespace tarvone
