#include "template/dxf/dxf_writer.h"

#include <dxflib/dl_dxf.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "numeric/extended_math.h"

namespace tarvone::templates {

namespace {

// dxflib writes through a file; this writer keeps the group codes and values in memory, as
// AutoCAD writes them: the code right-aligned in three places, the value on the next line.
class MemoryWriter : public DL_WriterA {
 public:
  explicit MemoryWriter(DL_Codes::version version) : DL_WriterA("/dev/null", version) {}
  void dxfReal(int gc, double value) const override {
    char text[64];
    std::snprintf(text, sizeof text, "%.10f", value);
    std::string s = text;
    // Without trailing zeros, but with one digit after the point.
    while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    if (s == "-0.0") s = "0.0";
    Code(gc);
    bytes_ += s + "\n";
  }
  void dxfInt(int gc, int value) const override {
    Code(gc);
    bytes_ += std::to_string(value) + "\n";
  }
  void dxfHex(int gc, int value) const override {
    char text[32];
    std::snprintf(text, sizeof text, "%0X", static_cast<unsigned>(value));
    Code(gc);
    bytes_ += std::string(text) + "\n";
  }
  void dxfString(int gc, const char* value) const override {
    Code(gc);
    bytes_ += std::string(value) + "\n";
  }
  void dxfString(int gc, const std::string& value) const override {
    Code(gc);
    bytes_ += value + "\n";
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  void Code(int gc) const {
    char text[16];
    std::snprintf(text, sizeof text, "%3d\n", gc);
    bytes_ += text;
  }
  mutable std::string bytes_;
};

// DXF's y runs up the sheet, the drawing's down it.
double X(Extended x) {
  return static_cast<double>(x);
}
double Y(Extended y) {
  return static_cast<double>(-y);
}

// A layer name as DXF allows it: letters, digits, spaces, '-' and '_'.
std::string LayerName(const std::string& part, const char* kind) {
  std::string name;
  for (char c : part) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '-' || c == '_';
    name += plain ? c : '_';
  }
  if (name.empty()) name = "part";
  if (kind[0] != '\0') name += std::string(" ") + kind;
  return name;
}

// Which layer of its part a line goes on.
const char* KindOf(const Stroke& stroke, const std::string& id) {
  if (stroke.ink == Ink::Grey) return "reference";
  if (stroke.dashed) return "seam";
  if (id.empty() && stroke.width < 0.3L) return "marks";
  return "";
}

struct Vertex {
  Point at;
  double bulge = 0;  // of the piece from this vertex to the next
};

// A path's vertices, each arc in pieces of at most 90 degrees with their bulges (the
// tangent of a quarter of the angle, positive anticlockwise as DXF's y runs up).
std::vector<Vertex> VerticesOf(const Path& path) {
  std::vector<Vertex> vertices{{path.start, 0}};
  const auto near = [](Point a, Point b) { return Distance(a, b) < 1e-6L; };
  for (const PathPiece& piece : path.pieces) {
    if (const auto* line = std::get_if<LineTo>(&piece)) {
      vertices.push_back({line->to, 0});
      continue;
    }
    const auto& arc = std::get<ArcTo>(piece);
    const Point from = OnCircle(arc.centre, arc.radius, arc.fromDeg);
    if (!near(vertices.back().at, from)) vertices.push_back({from, 0});
    const Extended sweep = arc.toDeg - arc.fromDeg;
    const int pieces = std::max(1, static_cast<int>(Ceil(Fabs(sweep) / 90 - 1e-9L)));
    for (int i = 1; i <= pieces; ++i) {
      const Extended step = sweep / pieces;
      // The drawing's angles grow clockwise on the sheet, and the sheet looks the same
      // with DXF's y turned over: a growing angle is a clockwise piece, a negative bulge.
      vertices.back().bulge = -static_cast<double>(Tan(step * kPiExtended / 180 / 4));
      vertices.push_back({OnCircle(arc.centre, arc.radius, arc.fromDeg + step * i), 0});
    }
  }
  return vertices;
}

void WritePolyline(DL_Dxf& dxf, MemoryWriter& w, std::vector<Vertex> vertices, bool closed,
                   const std::string& layer) {
  if (closed && vertices.size() > 1 && Distance(vertices.front().at, vertices.back().at) < 1e-6L) {
    vertices.pop_back();  // the closing piece is the polyline's own
  }
  if (vertices.size() < 2) return;
  dxf.writePolyline(w, DL_PolylineData(static_cast<int>(vertices.size()), 0, 0, closed ? 1 : 0),
                    DL_Attributes(layer, 256, -1, "BYLAYER", 1.0));
  for (const Vertex& v : vertices) {
    dxf.writeVertex(w, DL_VertexData(X(v.at.x), Y(v.at.y), 0, v.bulge));
  }
  dxf.writePolylineEnd(w);
}

// The entities of one part, moved by (dx, dy).
void WritePart(DL_Dxf& dxf, MemoryWriter& w, const Part& part, Extended dx, Extended dy) {
  Drawing moved;
  moved.Append(part.drawing, dx, dy);
  for (const Shape& shape : moved.shapes) {
    if (const auto* path = std::get_if<Path>(&shape)) {
      WritePolyline(dxf, w, VerticesOf(*path), path->closed,
                    LayerName(part.name, KindOf(path->stroke, path->id)));
    } else if (const auto* rect = std::get_if<Rect>(&shape)) {
      if (!rect->outlined) continue;
      const Box& b = rect->box;
      WritePolyline(
          dxf, w,
          {{{b.left, b.top}}, {{b.right, b.top}}, {{b.right, b.bottom}}, {{b.left, b.bottom}}},
          true, LayerName(part.name, KindOf(rect->stroke, rect->id)));
    } else {
      const auto& text = std::get<Text>(shape);
      // DXF's text height is the capitals'; the drawing's size is the em.
      const int justify = text.align == Align::Start ? 0 : text.align == Align::Middle ? 1 : 2;
      dxf.writeText(
          w,
          DL_TextData(X(text.at.x), Y(text.at.y), 0, X(text.at.x), Y(text.at.y), 0,
                      static_cast<double>(text.size * 0.72L), 1, 0, justify, 0, text.text,
                      "Standard", -static_cast<double>(text.rotateDeg * kPiExtended / 180)),
          DL_Attributes(LayerName(part.name, "labels"), 256, -1, "BYLAYER", 1.0));
    }
  }
}

}  // namespace

std::string DxfDocument(const Template& plan, std::string& error) {
  if (plan.parts.empty()) {
    error = "nothing to draw";
    return {};
  }
  DL_Dxf dxf;
  MemoryWriter w(DL_Codes::AC1015);
  dxf.writeHeader(w);
  w.dxfString(9, "$INSUNITS");
  w.dxfInt(70, 4);  // millimetres
  w.dxfString(9, "$MEASUREMENT");
  w.dxfInt(70, 1);  // metric
  w.sectionEnd();

  // The layers that something is drawn on, each part's in the order above.
  std::vector<std::string> layers{"0"};
  std::set<std::string> seen{"0"};
  for (const Part& part : plan.parts) {
    for (const Shape& shape : part.drawing.shapes) {
      std::string name;
      if (const auto* path = std::get_if<Path>(&shape)) {
        name = LayerName(part.name, KindOf(path->stroke, path->id));
      } else if (const auto* rect = std::get_if<Rect>(&shape)) {
        if (!rect->outlined) continue;
        name = LayerName(part.name, KindOf(rect->stroke, rect->id));
      } else {
        name = LayerName(part.name, "labels");
      }
      if (seen.insert(name).second) layers.push_back(name);
    }
  }
  w.sectionTables();
  dxf.writeVPort(w);
  w.tableLinetypes(3);
  dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
  w.tableEnd();
  w.tableLayers(static_cast<int>(layers.size()));
  for (const std::string& name : layers) {
    // Cut lines white/black (7), seams yellow (2), marks green (3), reference lines grey
    // (8), labels cyan (4).
    int colour = 7;
    const auto ends = [&](const char* tail) {
      const std::string t = std::string(" ") + tail;
      return name.size() > t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
    };
    if (ends("seam")) colour = 2;
    if (ends("marks")) colour = 3;
    if (ends("reference")) colour = 8;
    if (ends("labels")) colour = 4;
    dxf.writeLayer(w, DL_LayerData(name, 0), DL_Attributes("", colour, 100, "CONTINUOUS", 1.0));
  }
  w.tableEnd();
  w.tableStyle(1);
  dxf.writeStyle(w, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  w.tableEnd();
  dxf.writeView(w);
  dxf.writeUcs(w);
  w.tableAppid(1);
  dxf.writeAppid(w, "ACAD");
  w.tableEnd();
  dxf.writeDimStyle(w, 1, 1, 1, 1, 1);
  dxf.writeBlockRecord(w);
  w.tableEnd();
  w.sectionEnd();
  w.sectionBlocks();
  for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(w, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, block);
  }
  w.sectionEnd();
  w.sectionEntities();
  for (const Part& part : plan.parts) {
    const Box b = BoundsOf(part.drawing);
    WritePart(dxf, w, part, part.at.x - b.left, part.at.y - b.top);
  }
  w.sectionEnd();
  dxf.writeObjects(w);
  dxf.writeObjectsEnd(w);
  w.dxfEOF();
  return w.Bytes();
}

}  // namespace tarvone::templates
