// Mesh leakage from the command line, by the mesh calculator's own computation. The
// spacing is checked against the limits that follow from the wavelength, then the wire
// against those that follow from that spacing, each as the screen shows it.
#pragma once

#include "design_cli/design_inputs.h"
#include "design_cli/design_report.h"
#include "platform/host.h"

namespace tarvone {

DesignReport DesignMesh(const MeshDesign& design, const CalendarDate& date);

}  // namespace tarvone
