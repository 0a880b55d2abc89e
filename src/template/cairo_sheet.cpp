/*
 * Turns a sheet of shapes into cairo calls, the same for every surface. DrawSheet walks the layers
 * in order, and std::visit picks the Draw overload for each shape; SetInk and SetStroke load
 * colour, width and dashes just before the paint call that uses them. Each layer and each text
 * sits between cairo_save and cairo_restore, so its clip and transform end with it. FinishDrawing
 * comes last, since it tears down font state for the whole process.
 */
#include "template/cairo_sheet.h"

#include <fontconfig/fontconfig.h>

#include <numbers>
#include <variant>

#include "template/ink_colour.h"

namespace tarvone::templates {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

void SetInk(cairo_t* cr, Ink ink) {
  const Rgb c = ColourOf(ink);
  cairo_set_source_rgb(cr, c.red, c.green, c.blue);
}

void SetStroke(cairo_t* cr, const Stroke& stroke) {
  SetInk(cr, stroke.ink);
  cairo_set_line_width(cr, static_cast<double>(stroke.width));
  // The dash pattern stays in the context from one stroke to the next, so a solid stroke has to
  // clear it.
  if (stroke.dashed) {
    const double dashes[] = {kDashOn, kDashOff};
    cairo_set_dash(cr, dashes, 2, 0);
  } else {
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void Draw(cairo_t* cr, const Path& path) {
  cairo_new_path(cr);
  cairo_move_to(cr, static_cast<double>(path.start.x), static_cast<double>(path.start.y));
  for (const PathPiece& piece : path.pieces) {
    if (const auto* line = std::get_if<LineTo>(&piece)) {
      cairo_line_to(cr, static_cast<double>(line->to.x), static_cast<double>(line->to.y));
      continue;
    }
    // cairo's angles run from +x towards +y, as the drawing's do.
    const auto& arc = std::get<ArcTo>(piece);
    const double cx = static_cast<double>(arc.centre.x), cy = static_cast<double>(arc.centre.y);
    const double r = static_cast<double>(arc.radius);
    const double a0 = static_cast<double>(arc.fromDeg) * kRadiansPerDegree;
    const double a1 = static_cast<double>(arc.toDeg) * kRadiansPerDegree;
    // cairo_arc adds full turns to an end angle below the start: from 90 to 0 degrees it would
    // sweep 270 degrees, where cairo_arc_negative sweeps the 90 meant.
    if (a1 >= a0) {
      cairo_arc(cr, cx, cy, r, a0, a1);
    } else {
      cairo_arc_negative(cr, cx, cy, r, a0, a1);
    }
  }
  if (path.closed) cairo_close_path(cr);
  SetStroke(cr, path.stroke);
  cairo_stroke(cr);
}

void Draw(cairo_t* cr, const Rect& rect) {
  cairo_new_path(cr);
  cairo_rectangle(cr, static_cast<double>(rect.box.left), static_cast<double>(rect.box.top),
                  static_cast<double>(rect.box.Width()), static_cast<double>(rect.box.Height()));
  if (rect.filled) {
    SetInk(cr, rect.fill);
    cairo_fill_preserve(cr);
  }
  if (rect.outlined) {
    SetStroke(cr, rect.stroke);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void Draw(cairo_t* cr, const Text& text) {
  cairo_save(cr);
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         text.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, static_cast<double>(text.size));
  cairo_translate(cr, static_cast<double>(text.at.x), static_cast<double>(text.at.y));
  cairo_rotate(cr, static_cast<double>(text.rotateDeg) * kRadiansPerDegree);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.text.c_str(), &extents);
  double start = 0;
  if (text.align == Align::Middle) start = -extents.x_advance / 2;
  if (text.align == Align::End) start = -extents.x_advance;
  SetInk(cr, Ink::Black);
  cairo_move_to(cr, start, 0);
  cairo_show_text(cr, text.text.c_str());
  // Showing text leaves a current point, and the path is not part of what cairo_restore resets, so
  // it is dropped here.
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawSheet(cairo_t* cr, const Sheet& page) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const Layer& layer : page.layers) {
    cairo_save(cr);
    // The clip is set before the translation, so its box is in sheet coordinates and does not move
    // with dx and dy.
    if (layer.clip) {
      const Box& c = *layer.clip;
      cairo_rectangle(cr, static_cast<double>(c.left), static_cast<double>(c.top),
                      static_cast<double>(c.Width()), static_cast<double>(c.Height()));
      cairo_clip(cr);
    }
    cairo_translate(cr, static_cast<double>(layer.dx), static_cast<double>(layer.dy));
    for (const Shape& shape : layer.drawing->shapes) {
      std::visit([&](const auto& s) { Draw(cr, s); }, shape);
    }
    cairo_restore(cr);
  }
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string FinishDrawing(cairo_surface_t* surface, cairo_status_t status, std::string bytes,
                          std::string& error) {
  // The caller's cairo_t must be gone by now: it holds a reference to the surface, and cairo's
  // reset needs every cairo object released. The bytes came in by value, so the surface has to be
  // finished before the call for its last output to be among them.
  cairo_surface_destroy(surface);
  cairo_debug_reset_static_data();
  FcFini();
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return {};
  }
  return bytes;
}

}  // namespace tarvone::templates
