// The pages of a PDF described as JSON, for a host that draws the PDF itself (the web page,
// with a PDF library of its own): every page's size, its layers with their offset and clip,
// each shape with all it carries, the inks as RGB from the one table both back ends print
// in, and the document's title and creator. A drawing shared by several layers is written
// once. Lengths in the sheet's millimetres, y down the page.
#pragma once

#include <string>
#include <vector>

#include "template/pdf/pdf_writer.h"
#include "template/sheet.h"

namespace tarvone::templates {

// {"title", "creator", "font": the family every text is set in,
//  "drawings": [[shape, ...], ...],
//  "pages": [{"width", "height", "layers": [{"drawing": index, "dx", "dy", "clip"?}]}]}
// A shape is {"type": "path", "start": [x, y], "pieces": [{"line": [x, y]} or
// {"arc": [cx, cy, r, from_deg, to_deg]}, ...], "closed", "stroke"}, {"type": "rect",
// "box": [left, top, right, bottom], "fill"?: rgb, "stroke"?} or {"type": "text", "at",
// "text", "size", "align": "start" | "middle" | "end", "rotate_deg", "bold", "colour"};
// a stroke {"width", "colour": [r, g, b] (0 to 1), "dash"?: [on, off]}. Every line has
// round caps and joins, as the cairo back end draws them.
std::string PagesJson(const std::vector<Sheet>& pages, const PdfInfo& info);

}  // namespace tarvone::templates
