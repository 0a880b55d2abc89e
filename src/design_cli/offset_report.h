// The offset dish as the report gives it: the rim as measured, the focal point in the
// plane of the offset, and the feed seen from the focus.
#pragma once

#include "design/offset_design.h"
#include "design_cli/design_report.h"
#include "host/host.h"

namespace tarvone {

DesignReport OffsetReport(const OffsetDesign& offset, const CalendarDate& date);

}  // namespace tarvone
