/*
 * Renders one sheet to PNG bytes in memory: a pixel size from the millimetres, a white ground, a
 * scale that lets DrawSheet work in millimetres, then cairo's PNG stream into a string.
 */
#include "template/png/png_writer.h"

#include <cairo.h>

#include <cmath>
#include <utility>

#include "template/cairo_sheet.h"

namespace tarvone::templates {

std::string PngDocument(const Sheet& sheet, double pixelsPerMm, std::string& error) {
  const int width = static_cast<int>(std::lround(static_cast<double>(sheet.width) * pixelsPerMm));
  const int height = static_cast<int>(std::lround(static_cast<double>(sheet.height) * pixelsPerMm));
  if (width <= 0 || height <= 0) {
    error = "nothing to draw";
    return {};
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  // The new picture starts out black.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, pixelsPerMm, pixelsPerMm);
  DrawSheet(cr, sheet);
  cairo_destroy(cr);
  std::string bytes;
  // A failed creation gives a surface in an error state, not null, so one check here covers it.
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    status = cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
  }
  return FinishDrawing(surface, status, std::move(bytes), error);
}

}  // namespace tarvone::templates
