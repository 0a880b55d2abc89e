// A sheet as a back end draws it: its size in millimetres and the drawings on it, each
// moved into place and, where a part is tiled, cut to a clip box (page coordinates).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "template/drawing.h"

namespace tarvone::templates {

struct Layer {
  std::shared_ptr<const Drawing> drawing;
  Extended dx = 0;  // sheet point = drawing point + (dx, dy)
  Extended dy = 0;
  std::optional<Box> clip;
  std::string part;  // the part it shows, as the template names it; empty: the furniture
};

struct Sheet {
  Extended width = 0;
  Extended height = 0;
  std::vector<Layer> layers;
  Box area;               // where the parts go
  std::vector<Box> band;  // kept for the furniture: no part's ink enters these
  std::string title;      // what the sheet shows, in words, for a reader that cannot see it
};

}  // namespace tarvone::templates
