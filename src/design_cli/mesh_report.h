// Mesh leakage as the report gives it: the mesh calculator's rows and results.
#pragma once

#include "design/mesh_design.h"
#include "design_cli/design_report.h"
#include "host/host.h"

namespace tarvone {

DesignReport MeshReport(const MeshDesign& mesh, const CalendarDate& date);

}  // namespace tarvone
