// The feed horn's flat patterns for sheet metal at 1:1: the taper as an annular sector,
// the two cylinders as rectangles, each with a dashed seam allowance, and the probe hole
// on cylinder A at its distance from the end cap; each a part of its own.
#pragma once

#include "design/horn_design.h"
#include "template/sheet_layout.h"

namespace tarvone::templates {

struct HornTemplateInput {
  Extended frequencyGhz = 0;
  bool scaled = true;
  Extended fd = 0.55L;       // the dish F/D of the formula method
  Extended angleDeg = 0;     // the taper's wall against the axis
  Extended diameterAMm = 0;  // inside diameters and lengths, mm
  Extended lengthAMm = 0;
  Extended diameterBMm = 0;
  Extended lengthBMm = 0;
  Extended probeLengthMm = 0;
  Extended probePositionMm = 0;  // from the end cap
  Extended sheetMm = 0;          // > 0: patterns at the mean diameter, inside + sheet
  Extended seamMm = 5;
  bool inches = false;  // labels and rulers in inches too
  // The cylinders as dimensioned sketches in the title block (marked out with a ruler)
  // rather than as parts at 1:1.
  bool sketchCylinders = false;
};

// The drawing's inputs from a designed horn, for a sheet thickness and seam allowance.
HornTemplateInput HornTemplateInputOf(const HornDesign& horn, Extended sheetMm, Extended seamMm);

// A cone frustum whose wall makes the angle a with the axis unrolls into an annular
// sector of radii (d/2) / sin a at each end and angle 360 sin a degrees.
struct TaperPattern {
  Extended innerRadius = 0;  // mm, at diameter A
  Extended outerRadius = 0;  // at diameter B
  Extended angleDeg = 0;
  Extended axialLength = 0;  // along the axis, ((B - A) / 2) / tan a
};
TaperPattern TaperOf(const HornTemplateInput& horn);

// The patterns as parts (the cylinders as sketches in the title block when asked).
Template HornTemplate(const HornTemplateInput& horn);

}  // namespace tarvone::templates
