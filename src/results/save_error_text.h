// The short notice on row 26 that says a save failed and why; never more than the 22
// cells of the message line.
#pragma once

#include <string>

#include "entry/input_panel.h"

namespace tarvone {

// For an errno from creating, writing or closing the file.
std::string SaveErrorText(int error);
// For an errno from searching the directory.
std::string ListErrorText(int error);
inline const std::string NoNumberText = "Save failed: no number";

}  // namespace tarvone
