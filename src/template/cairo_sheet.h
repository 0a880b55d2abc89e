// Drawing a sheet with cairo, for the back ends that print through it (PDF pages and
// PNG pictures): the same strokes, fills and text for every surface.
#pragma once

#include <cairo.h>

#include <string>

#include "template/sheet.h"

namespace tarvone::templates {

// Every layer of the sheet in the sheet's millimetres: the caller has scaled the context
// from millimetres to the surface's units.
void DrawSheet(cairo_t* cr, const Sheet& sheet);

// A cairo write function that appends to the std::string its closure points to.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length);

// cairo and fontconfig keep their font caches for the life of the process. A sheet is
// drawn once, so they are handed back when it is done, and a leak checker sees none.
void ReleaseFontCaches();

}  // namespace tarvone::templates
