/*
 * Turns one sheet into the text of an SVG document by appending to a single string. SvgDocument
 * writes the header, a white background and then each layer in order, handing its shapes to the
 * Write overload for their type. The writer carries the current layer's offset, which is added to
 * positions but not to lengths, so it must be set before a layer's shapes are written.
 */
#include "template/svg/svg_writer.h"

#include <cmath>
#include <cstdio>

#include "number_text/fixed_text.h"
#include "template/ink_colour.h"

namespace tarvone::templates {

namespace {

// Trailing zeros go before the point, so 12.5000 gives 12.5 and 10.0000 gives 10. A tiny negative
// value that rounds to -0.0000 shrinks to -0 and is written as 0.
std::string Number(Extended value) {
  std::string s = FixedText(value, 0, 4, Ties::ToEven);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string Colour(Ink ink) {
  const Rgb c = ColourOf(ink);
  // Room for the hash, six hex digits and the terminator, which is enough while each component
  // lies from 0 to 1: 0.5 gives 127.5, rounded to 128 and written 80.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.red * 255)),
                static_cast<int>(std::lround(c.green * 255)),
                static_cast<int>(std::lround(c.blue * 255)));
  return text;
}

// Works one character at a time, so the ampersand of an entity it has just added is not escaped
// again. Quotes are covered because the result also goes into double-quoted attributes.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// Appends pieces one by one rather than through chains of temporaries.
struct Writer {
  std::string out;
  Extended dx = 0, dy = 0;

  std::string X(Extended x) const { return Number(x + dx); }
  std::string Y(Extended y) const { return Number(y + dy); }
  std::string At(Point p) const { return X(p.x) + " " + Y(p.y); }

  // The value goes in as it stands, so free text must have been through Escaped first.
  void Attribute(const char* name, const std::string& value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
  }
  void Id(const std::string& id) {
    if (!id.empty()) Attribute("id", Escaped(id));
  }
  void StrokeOf(const Stroke& stroke) {
    Attribute("stroke", Colour(stroke.ink));
    Attribute("stroke-width", Number(stroke.width));
    if (stroke.dashed) Attribute("stroke-dasharray", Number(kDashOn) + " " + Number(kDashOff));
  }

  void Write(const Path& path) {
    std::string d = "M " + At(path.start);
    for (const PathPiece& piece : path.pieces) {
      if (const auto* line = std::get_if<LineTo>(&piece)) {
        d += " L ";
        d += At(line->to);
        continue;
      }
      // SVG arcs go from point to point; pieces of at most 90 degrees keep the large-arc
      // and sweep flags unambiguous.
      const auto& arc = std::get<ArcTo>(piece);
      d += " L ";
      d += At(OnCircle(arc.centre, arc.radius, arc.fromDeg));
      const Extended sweep = arc.toDeg - arc.fromDeg;
      // A full circle becomes 4 arcs, since a single one would end where it began and SVG draws
      // nothing for that; 100 degrees become 2 arcs of 50. The floor of 1 keeps a zero sweep at
      // one piece.
      const int pieces = std::max(1, static_cast<int>(Ceil(Fabs(sweep) / 90.0L)));
      for (int i = 1; i <= pieces; ++i) {
        const Point end = OnCircle(arc.centre, arc.radius, arc.fromDeg + sweep * i / pieces);
        d += " A ";
        d += Number(arc.radius);
        d += ' ';
        d += Number(arc.radius);
        d += sweep > 0 ? " 0 0 1 " : " 0 0 0 ";
        d += At(end);
      }
    }
    if (path.closed) d += " Z";
    out += "<path";
    Id(path.id);
    Attribute("d", d);
    Attribute("fill", "none");
    StrokeOf(path.stroke);
    out += "/>\n";
  }

  void Write(const Rect& rect) {
    out += "<rect";
    Id(rect.id);
    Attribute("x", X(rect.box.left));
    Attribute("y", Y(rect.box.top));
    Attribute("width", Number(rect.box.Width()));
    Attribute("height", Number(rect.box.Height()));
    Attribute("fill", rect.filled ? Colour(rect.fill) : "none");
    if (rect.outlined) {
      StrokeOf(rect.stroke);
    } else {
      Attribute("stroke", "none");
    }
    out += "/>\n";
  }

  void Write(const Text& text) {
    // Indexed by the numeric value of the alignment, so the order here must match the enum's.
    static const char* anchors[] = {"start", "middle", "end"};
    out += "<text";
    Attribute("x", X(text.at.x));
    Attribute("y", Y(text.at.y));
    Attribute("font-size", Number(text.size));
    Attribute("text-anchor", anchors[static_cast<int>(text.align)]);
    if (text.bold) Attribute("font-weight", "bold");
    if (text.rotateDeg != 0) {
      // The text turns about its own anchor, which needs the layer's offset just as x and y do.
      Attribute("transform", "rotate(" + Number(text.rotateDeg) + " " + At(text.at) + ")");
    }
    out += '>';
    out += Escaped(text.text);
    out += "</text>\n";
  }
};

}  // namespace

std::string SvgDocument(const Sheet& sheet) {
  Writer w;
  const std::string width = Number(sheet.width), height = Number(sheet.height);
  w.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
  w.Attribute("xmlns", "http://www.w3.org/2000/svg");
  w.Attribute("version", "1.1");
  w.Attribute("width", width + "mm");
  w.Attribute("height", height + "mm");
  w.Attribute("viewBox", "0 0 " + width + " " + height);
  if (!sheet.title.empty()) {
    w.Attribute("role", "img");
    w.Attribute("aria-label", Escaped(sheet.title));
    // The title's end tag is left unfinished: the bracket written next closes it, or the svg tag
    // when there is no title.
    w.out += ">\n<title>" + Escaped(sheet.title) + "</title";
  }
  w.out += ">\n";
  w.Write(Rect{{0, 0, sheet.width, sheet.height}, {}, true, Ink::White, false, {}});
  w.out += "<g";
  w.Attribute("font-family", std::string(kFontFamily) + ", sans-serif");
  w.Attribute("stroke-linecap", "round");
  w.Attribute("stroke-linejoin", "round");
  w.out += ">\n";
  int clips = 0;
  for (const Layer& layer : sheet.layers) {
    // The clip box is written in sheet coordinates, so the previous layer's offset is cleared
    // first; this layer's own is set only after the clip.
    w.dx = 0;
    w.dy = 0;
    if (layer.clip) {
      const std::string id = "clip-" + std::to_string(++clips);
      w.out += "<clipPath";
      w.Attribute("id", id);
      w.out += '>';
      w.Write(Rect{*layer.clip, {}, true, Ink::Black, false, {}});
      w.out += "</clipPath>\n<g";
      w.Attribute("clip-path", "url(#" + id + ")");
      w.out += ">\n";
    }
    w.dx = layer.dx;
    w.dy = layer.dy;
    for (const Shape& shape : layer.drawing->shapes) {
      std::visit([&](const auto& s) { w.Write(s); }, shape);
    }
    if (layer.clip) w.out += "</g>\n";
  }
  w.out += "</g>\n</svg>\n";
  return w.out;
}

}  // namespace tarvone::templates
