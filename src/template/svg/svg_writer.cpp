#include "template/svg/svg_writer.h"

#include <cmath>
#include <cstdio>

#include "template/ink_colour.h"

namespace tarvone::templates {

namespace {

std::string Number(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4Lf", value);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string Colour(Ink ink) {
  const Rgb c = ColourOf(ink);
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.red * 255)),
                static_cast<int>(std::lround(c.green * 255)),
                static_cast<int>(std::lround(c.blue * 255)));
  return text;
}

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

std::string StrokeAttributes(const Stroke& stroke) {
  std::string s =
      " stroke=\"" + Colour(stroke.ink) + "\" stroke-width=\"" + Number(stroke.width) + "\"";
  if (stroke.dashed) s += " stroke-dasharray=\"" + Number(kDashOn) + " " + Number(kDashOff) + "\"";
  return s;
}

std::string IdAttribute(const std::string& id) {
  return id.empty() ? std::string() : " id=\"" + Escaped(id) + "\"";
}

struct Writer {
  std::string out;
  long double dx = 0, dy = 0;

  std::string X(long double x) const { return Number(x + dx); }
  std::string Y(long double y) const { return Number(y + dy); }
  std::string At(Point p) const { return X(p.x) + " " + Y(p.y); }

  void Write(const Path& path) {
    std::string d = "M " + At(path.start);
    for (const PathPiece& piece : path.pieces) {
      if (const auto* line = std::get_if<LineTo>(&piece)) {
        d += " L " + At(line->to);
        continue;
      }
      // SVG arcs go from point to point; pieces of at most 90 degrees keep the large-arc
      // and sweep flags unambiguous.
      const auto& arc = std::get<ArcTo>(piece);
      d += " L " + At(OnCircle(arc.centre, arc.radius, arc.fromDeg));
      const long double sweep = arc.toDeg - arc.fromDeg;
      const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0L)));
      for (int i = 1; i <= pieces; ++i) {
        const Point end = OnCircle(arc.centre, arc.radius, arc.fromDeg + sweep * i / pieces);
        d += " A " + Number(arc.radius) + " " + Number(arc.radius) + " 0 0 " +
             (sweep > 0 ? "1 " : "0 ") + At(end);
      }
    }
    if (path.closed) d += " Z";
    out += "<path" + IdAttribute(path.id) + " d=\"" + d + "\" fill=\"none\"" +
           StrokeAttributes(path.stroke) + "/>\n";
  }

  void Write(const Rect& rect) {
    out +=
        "<rect" + IdAttribute(rect.id) + " x=\"" + X(rect.box.left) + "\" y=\"" + Y(rect.box.top) +
        "\" width=\"" + Number(rect.box.Width()) + "\" height=\"" + Number(rect.box.Height()) +
        "\" fill=\"" + (rect.filled ? Colour(rect.fill) : std::string("none")) + "\"" +
        (rect.outlined ? StrokeAttributes(rect.stroke) : std::string(" stroke=\"none\"")) + "/>\n";
  }

  void Write(const Text& text) {
    static const char* anchors[] = {"start", "middle", "end"};
    out += "<text x=\"" + X(text.at.x) + "\" y=\"" + Y(text.at.y) + "\" font-size=\"" +
           Number(text.size) + "\" text-anchor=\"" + anchors[static_cast<int>(text.align)] + "\"";
    if (text.bold) out += " font-weight=\"bold\"";
    if (text.rotateDeg != 0) {
      out += " transform=\"rotate(" + Number(text.rotateDeg) + " " + X(text.at.x) + " " +
             Y(text.at.y) + ")\"";
    }
    out += ">" + Escaped(text.text) + "</text>\n";
  }
};

}  // namespace

std::string SvgDocument(const Sheet& sheet) {
  Writer w;
  const std::string width = Number(sheet.width), height = Number(sheet.height);
  w.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  w.out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
           "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  w.out += "<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height +
           "\" fill=\"#ffffff\"/>\n";
  w.out += std::string("<g font-family=\"") + kFontFamily +
           ", sans-serif\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  int clips = 0;
  for (const Layer& layer : sheet.layers) {
    w.dx = layer.dx;
    w.dy = layer.dy;
    if (layer.clip) {
      const Box& c = *layer.clip;
      const std::string id = "clip-" + std::to_string(++clips);
      w.out += "<clipPath id=\"" + id + "\"><rect x=\"" + Number(c.left) + "\" y=\"" +
               Number(c.top) + "\" width=\"" + Number(c.Width()) + "\" height=\"" +
               Number(c.Height()) + "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
    }
    for (const Shape& shape : layer.drawing->shapes) {
      std::visit([&](const auto& s) { w.Write(s); }, shape);
    }
    if (layer.clip) w.out += "</g>\n";
  }
  w.out += "</g>\n</svg>\n";
  return w.out;
}

}  // namespace tarvone::templates
