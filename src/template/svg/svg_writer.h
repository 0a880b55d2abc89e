// The SVG back end: one sheet as an SVG document whose user unit is the millimetre
// (width="...mm" with a matching viewBox), so that a plotter or a cutter draws it at 1:1.
// Shapes with an id keep it, for cutter software and tests.
#pragma once

#include <string>

#include "template/sheet.h"

namespace tarvone::templates {

std::string SvgDocument(const Sheet& sheet);

}  // namespace tarvone::templates
