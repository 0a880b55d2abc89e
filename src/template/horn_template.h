// The feed horn's flat patterns for sheet metal at 1:1: the taper as an annular sector,
// the two cylinders as rectangles, each with a dashed seam allowance, and the probe hole
// on cylinder A at its distance from the end cap; each a part of its own.
#pragma once

#include "design/horn_design.h"
#include "template/sheet_layout.h"

namespace tarvone::templates {

struct HornTemplateInput {
  long double frequencyGhz = 0;
  bool scaled = true;
  long double fd = 0.55L;       // the dish F/D of the formula method
  long double angleDeg = 0;     // the taper's wall against the axis
  long double diameterAMm = 0;  // inside diameters and lengths, mm
  long double lengthAMm = 0;
  long double diameterBMm = 0;
  long double lengthBMm = 0;
  long double probeLengthMm = 0;
  long double probePositionMm = 0;  // from the end cap
  long double sheetMm = 0;          // > 0: patterns at the mean diameter, inside + sheet
  long double seamMm = 5;
  bool inches = false;  // labels and rulers in inches too
};

// The drawing's inputs from a designed horn, for a sheet thickness and seam allowance.
HornTemplateInput HornTemplateInputOf(const HornDesign& horn, long double sheetMm,
                                      long double seamMm);

// A cone frustum whose wall makes the angle a with the axis unrolls into an annular
// sector of radii (d/2) / sin a at each end and angle 360 sin a degrees.
struct TaperPattern {
  long double innerRadius = 0;  // mm, at diameter A
  long double outerRadius = 0;  // at diameter B
  long double angleDeg = 0;
  long double axialLength = 0;  // along the axis, ((B - A) / 2) / tan a
};
TaperPattern TaperOf(const HornTemplateInput& horn);

Template HornTemplate(const HornTemplateInput& horn);

}  // namespace tarvone::templates
