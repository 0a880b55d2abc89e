/*
 * Writes laid-out sheets as one JSON text. PagesJson goes through the sheets and their layers,
 * collects the distinct drawings in a shared list and lets the layers refer to them by index. The
 * ShapeJson overloads turn the shapes into objects, with the small helpers above them for points,
 * colours and strokes. Keys keep the order in which they are added, and optional ones are left out
 * rather than written as null.
 */
#include "template/json/pages_json.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "template/ink_colour.h"

namespace tarvone::templates {

namespace {

using Json = nlohmann::ordered_json;

// JSON has no 80-bit numbers; a double keeps a length to far below a printer's dot.
double D(long double value) {
  return static_cast<double>(value);
}

Json XY(const Point& p) {
  return Json::array({D(p.x), D(p.y)});
}

Json ColourJson(Ink ink) {
  const Rgb c = ColourOf(ink);
  return Json::array({c.red, c.green, c.blue});
}

Json StrokeJson(const Stroke& stroke) {
  Json s = {{"width", D(stroke.width)}, {"colour", ColourJson(stroke.ink)}};
  // A solid line has no "dash" key, so a reader must test for it.
  if (stroke.dashed) s["dash"] = Json::array({kDashOn, kDashOff});
  return s;
}

Json ShapeJson(const Path& path) {
  Json pieces = Json::array();
  for (const PathPiece& piece : path.pieces) {
    if (const auto* line = std::get_if<LineTo>(&piece)) {
      // The doubled braces make an object with one key; a single pair would become an array of
      // two.
      pieces.push_back({{"line", XY(line->to)}});
    } else {
      // std::get throws if the piece is neither kind, so a new kind of piece needs a branch here.
      const auto& arc = std::get<ArcTo>(piece);
      pieces.push_back({{"arc", Json::array({D(arc.centre.x), D(arc.centre.y), D(arc.radius),
                                             D(arc.fromDeg), D(arc.toDeg)})}});
    }
  }
  return {{"type", "path"},
          {"start", XY(path.start)},
          {"pieces", std::move(pieces)},
          {"closed", path.closed},
          {"stroke", StrokeJson(path.stroke)}};
}

Json ShapeJson(const Rect& rect) {
  const Box& b = rect.box;
  Json r = {{"type", "rect"}, {"box", Json::array({D(b.left), D(b.top), D(b.right), D(b.bottom)})}};
  // Fill and outline are independent; a rectangle with neither is still written, with its box
  // alone.
  if (rect.filled) r["fill"] = ColourJson(rect.fill);
  if (rect.outlined) r["stroke"] = StrokeJson(rect.stroke);
  return r;
}

const char* AlignName(Align align) {
  switch (align) {
    case Align::Middle:
      return "middle";
    case Align::End:
      return "end";
    // Start leaves the switch for the shared return, which also gives the function a result for a
    // value outside the enum.
    case Align::Start:
      break;
  }
  return "start";
}

Json ShapeJson(const Text& text) {
  // Text prints in black, as the cairo back end draws it.
  return {{"type", "text"},
          {"at", XY(text.at)},
          {"text", text.text},
          {"size", D(text.size)},
          {"align", AlignName(text.align)},
          {"rotate_deg", D(text.rotateDeg)},
          {"bold", text.bold},
          {"colour", ColourJson(Ink::Black)}};
}

}  // namespace

std::string PagesJson(const std::vector<Sheet>& pages, const PdfInfo& info) {
  // A part tiled over many pages is one drawing in many layers: written once, by index.
  std::map<const Drawing*, std::size_t> index;
  Json drawings = Json::array();
  Json pageList = Json::array();
  for (const Sheet& sheet : pages) {
    Json layers = Json::array();
    for (const Layer& layer : sheet.layers) {
      // The list's present size is the index the drawing will get, which holds because a new one
      // is appended before the next lookup. Drawings are told apart by address, not content:
      // layers on A, B, A get 0, 1, 0, while two equal copies are written twice.
      const auto [at, added] = index.try_emplace(layer.drawing.get(), drawings.size());
      if (added) {
        Json shapes = Json::array();
        for (const Shape& shape : layer.drawing->shapes) {
          // The overload is chosen at compile time, so a new kind of shape needs a ShapeJson of
          // its own.
          shapes.push_back(std::visit([](const auto& s) { return ShapeJson(s); }, shape));
        }
        drawings.push_back(std::move(shapes));
      }
      Json l = {{"drawing", at->second}, {"dx", D(layer.dx)}, {"dy", D(layer.dy)}};
      if (layer.clip) {
        const Box& c = *layer.clip;
        l["clip"] = Json::array({D(c.left), D(c.top), D(c.right), D(c.bottom)});
      }
      layers.push_back(std::move(l));
    }
    pageList.push_back(
        {{"width", D(sheet.width)}, {"height", D(sheet.height)}, {"layers", std::move(layers)}});
  }
  const Json document = {{"title", info.title},
                         {"creator", info.creator},
                         {"font", kFontFamily},
                         {"drawings", std::move(drawings)},
                         {"pages", std::move(pageList)}};
  // Compact, on one line, with UTF-8 left unescaped. Invalid UTF-8 in a text becomes the
  // replacement character, where the default handler would throw.
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tarvone::templates
