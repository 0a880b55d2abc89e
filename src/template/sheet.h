// A sheet as a back end draws it: its size in millimetres and the drawings on it, each
// moved into place and cut to a clip box (page coordinates) where it is tiled.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "template/drawing.h"

namespace tarvone::templates {

struct Layer {
  std::shared_ptr<const Drawing> drawing;
  long double dx = 0;  // sheet point = drawing point + (dx, dy)
  long double dy = 0;
  std::optional<Box> clip;
};

struct Sheet {
  long double width = 0;
  long double height = 0;
  std::vector<Layer> layers;
};

}  // namespace tarvone::templates
