/*
 * Builds one compact JSON string by appending text to a growing buffer. PagesJson walks the pages
 * twice: the first pass writes each distinct drawing once and numbers it, the second writes the
 * pages, whose layers name their drawings by those numbers. std::visit picks the ShapeJson
 * overload for a shape, and all output goes through JsonText, whose calls chain in the order the
 * text is to appear. Nothing checks the nesting: a function closes the brackets it opens and
 * leaves the commas around its own output to its caller.
 */
#include "template/json/pages_json.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "template/ink_colour.h"

namespace tarvone::templates {

namespace {

// The document written straight out as text, as nlohmann's compact dump writes it (its own
// shortest digits for each number, its escapes for each string), without building the
// tree of values first: a long template is a hundred thousand numbers.
class JsonText {
 public:
  std::string text;

  // JSON has no 80-bit numbers; a double keeps a length to far below a printer's dot.
  JsonText& Number(Extended value) { return Number(static_cast<double>(value)); }
  JsonText& Number(double value) {
    // JSON cannot spell infinity or NaN; null keeps the document parseable, as nlohmann's own dump
    // does.
    if (!std::isfinite(value)) return Raw("null");
    char digits[64];
    // to_chars adds no terminating zero, so the length comes from the end it returns.
    char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, static_cast<std::size_t>(end - digits));
    return *this;
  }
  JsonText& Count(std::size_t value) { return Raw(std::to_string(value)); }
  JsonText& Bool(bool value) { return Raw(value ? "true" : "false"); }
  JsonText& String(const std::string& value) {
    // The dump supplies the quotes too. With the replace handler, invalid UTF-8 becomes the
    // replacement character; the default handler would throw.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return *this;
  }
  // `"name":` after a comma unless first in its object.
  JsonText& Key(const char* name, bool first = false) {
    // The name goes out unescaped, so it must be a plain word. The buffer does not know where an
    // object begins, so the caller says which key is first.
    if (!first) text += ',';
    text += '"';
    text += name;
    return Raw("\":");
  }
  JsonText& Raw(const char* raw) {
    text += raw;
    return *this;
  }
  JsonText& Raw(const std::string& raw) {
    text += raw;
    return *this;
  }
  template <typename... Values>
  JsonText& Numbers(Values... values) {
    text += '[';
    bool first = true;
    // Narrowing to double first lets one call mix number types: Numbers(3, 2) writes [3.0,2.0].
    for (const double v : {static_cast<double>(values)...}) {
      if (!first) text += ',';
      Number(v);
      first = false;
    }
    text += ']';
    return *this;
  }
};

void XY(JsonText& out, const Point& p) {
  out.Numbers(p.x, p.y);
}

void Colour(JsonText& out, Ink ink) {
  const Rgb c = ColourOf(ink);
  out.Numbers(c.red, c.green, c.blue);
}

void StrokeJson(JsonText& out, const Stroke& stroke) {
  out.Raw("{").Key("width", true).Number(stroke.width).Key("colour");
  Colour(out, stroke.ink);
  // Without "dash" the stroke is solid; the key is left out rather than written empty.
  if (stroke.dashed) out.Key("dash").Numbers(kDashOn, kDashOff);
  out.Raw("}");
}

void ShapeJson(JsonText& out, const Path& path) {
  out.Raw("{").Key("type", true).Raw("\"path\"").Key("start");
  XY(out, path.start);
  out.Key("pieces").Raw("[");
  bool first = true;
  for (const PathPiece& piece : path.pieces) {
    if (!first) out.Raw(",");
    first = false;
    if (const auto* line = std::get_if<LineTo>(&piece)) {
      out.Raw("{").Key("line", true);
      XY(out, line->to);
    } else {
      // A piece that is not a line must be an arc; std::get would throw on a third kind.
      const auto& arc = std::get<ArcTo>(piece);
      out.Raw("{")
          .Key("arc", true)
          .Numbers(arc.centre.x, arc.centre.y, arc.radius, arc.fromDeg, arc.toDeg);
    }
    out.Raw("}");
  }
  out.Raw("]").Key("closed").Bool(path.closed).Key("stroke");
  StrokeJson(out, path.stroke);
  out.Raw("}");
}

void ShapeJson(JsonText& out, const Rect& rect) {
  const Box& b = rect.box;
  out.Raw("{")
      .Key("type", true)
      .Raw("\"rect\"")
      .Key("box")
      .Numbers(b.left, b.top, b.right, b.bottom);
  // Fill and stroke are independent, so a rectangle with neither still goes out, as its box alone.
  if (rect.filled) {
    out.Key("fill");
    Colour(out, rect.fill);
  }
  if (rect.outlined) {
    out.Key("stroke");
    StrokeJson(out, rect.stroke);
  }
  out.Raw("}");
}

// The names carry their own quotes, because they are written with Raw and not String.
const char* AlignName(Align align) {
  switch (align) {
    case Align::Middle:
      return "\"middle\"";
    case Align::End:
      return "\"end\"";
    case Align::Start:
      break;
  }
  return "\"start\"";
}

void ShapeJson(JsonText& out, const Text& text) {
  // Text prints in black, as the cairo back end draws it.
  out.Raw("{").Key("type", true).Raw("\"text\"").Key("at");
  XY(out, text.at);
  out.Key("text").String(text.text).Key("size").Number(text.size).Key("align");
  out.Raw(AlignName(text.align)).Key("rotate_deg").Number(text.rotateDeg).Key("bold");
  out.Bool(text.bold).Key("colour");
  Colour(out, Ink::Black);
  out.Raw("}");
}

}  // namespace

std::string PagesJson(const std::vector<Sheet>& pages, const PdfInfo& info) {
  JsonText out;
  out.Raw("{").Key("title", true).String(info.title).Key("creator").String(info.creator);
  out.Key("font").String(kFontFamily).Key("drawings").Raw("[");
  // A part tiled over many pages is one drawing in many layers: written once, by index.
  std::map<const Drawing*, std::size_t> index;
  for (const Sheet& sheet : pages) {
    for (const Layer& layer : sheet.layers) {
      // The size is read before the insertion, so new drawings get 0, 1, 2 in order of first use,
      // which is their place in the array. Layers showing A, B, A write A as 0 and B as 1 and skip
      // the third. Keys are addresses: two equal drawings held separately are written twice.
      const auto [at, added] = index.try_emplace(layer.drawing.get(), index.size());
      if (!added) continue;
      if (at->second > 0) out.Raw(",");
      out.Raw("[");
      bool first = true;
      for (const Shape& shape : layer.drawing->shapes) {
        if (!first) out.Raw(",");
        first = false;
        std::visit([&](const auto& s) { ShapeJson(out, s); }, shape);
      }
      out.Raw("]");
    }
  }
  out.Raw("]").Key("pages").Raw("[");
  bool firstPage = true;
  for (const Sheet& sheet : pages) {
    if (!firstPage) out.Raw(",");
    firstPage = false;
    out.Raw("{").Key("width", true).Number(sheet.width).Key("height").Number(sheet.height);
    out.Key("layers").Raw("[");
    bool firstLayer = true;
    for (const Layer& layer : sheet.layers) {
      if (!firstLayer) out.Raw(",");
      firstLayer = false;
      // The first pass went over these same layers, so at() finds each one.
      out.Raw("{").Key("drawing", true).Count(index.at(layer.drawing.get()));
      out.Key("dx").Number(layer.dx).Key("dy").Number(layer.dy);
      if (layer.clip) {
        const Box& c = *layer.clip;
        out.Key("clip").Numbers(c.left, c.top, c.right, c.bottom);
      }
      out.Raw("}");
    }
    out.Raw("]}");
  }
  out.Raw("]}");
  // A member of a local is not moved on return by itself; without the move the whole text would be
  // copied.
  return std::move(out.text);
}

}  // namespace tarvone::templates
