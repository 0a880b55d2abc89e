// The PNG back end: one sheet drawn with cairo onto a white picture, at a given number of
// pixels to the millimetre, for a screen or a web page rather than a cutter.
#pragma once

#include <string>

#include "template/sheet.h"

namespace tarvone::templates {

// The PNG's bytes; empty, with `error` set, when cairo fails.
std::string PngDocument(const Sheet& sheet, double pixelsPerMm, std::string& error);

}  // namespace tarvone::templates
