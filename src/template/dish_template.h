// The dish's rib template at 1:1: the half profile y = x^2 / 4f from the vertex (or the
// hub's edge) to the rim over the base line V X, a tick and a label at every curve-table
// point, the rim line, the focus; and with ribs and a hub the hub disc with its marks, a
// part of its own.
#pragma once

#include "design/dish_design.h"
#include "template/sheet_layout.h"

namespace tarvone::templates {

struct DishTemplateInput {
  Extended frequencyGhz = 0;
  Extended diameterM = 0;
  Extended focalM = 0;
  Extended depthMm = 0;       // as the calculation gives it
  Extended stepMm = 0;        // V X step of the curve table
  Extended hubDiameterM = 0;  // 0: no hub
  int ribs = 0;               // 0: not given
  bool inches = false;        // labels and rulers in inches too
};

// The drawing's inputs from a designed dish, with its hub and ribs when it has them.
DishTemplateInput DishTemplateInputOf(const DishDesign& dish);

// Radii along V X of the curve-table points, in mm: every step from the vertex, then the
// rim; from the hub's edge on when there is a hub (the edge itself first).
std::vector<Extended> CurvePointRadii(const DishTemplateInput& dish);

Template DishTemplate(const DishTemplateInput& dish);

}  // namespace tarvone::templates
