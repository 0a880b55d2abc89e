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

// The end of a drawing: the surface destroyed and cairo's and fontconfig's font caches
// handed back (they are kept for the life of the process otherwise, and a sheet is drawn
// once, so a leak checker sees none); then the bytes, or none with `error` set from status.
std::string FinishDrawing(cairo_surface_t* surface, cairo_status_t status, std::string bytes,
                          std::string& error);

}  // namespace tarvone::templates
