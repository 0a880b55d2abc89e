// Writing a template to a file: the format follows the name (.pdf tiled for a printer,
// .svg one sheet at 1:1, .dxf the parts at 1:1 for a cutting machine), the file is created
// new and written whole or not at all.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "template/sheet_layout.h"
#include "template/tiling.h"

namespace tarvone::templates {

enum class TemplateFormat { Pdf, Svg, Dxf };

// Whether the name ends in `ending` (given in lower case), in either case, after something.
bool NameEndsIn(const std::string& path, const std::string& ending);

// By the name's ending, in either case; none for any other name.
std::optional<TemplateFormat> TemplateFormatOf(const std::string& path);

// A printed template of more pages than this is refused: a dish that large is cut from
// the SVG on a plotter, or printed on larger paper.
inline constexpr int kMostPrintedPages = 500;

// A PDF of more pages than this tells its progress on a terminal.
inline constexpr int kPagesWorthProgress = 20;

// (The program only.) "page N of M" on the file descriptor, each over the last, for a PDF of more
// than kPagesWorthProgress pages when `fd` is a terminal; else nothing (none).
std::function<void(int page, int pages)> ProgressOn(int fd, int pages);

// The progress of drawing a PDF of that many pages where the host shows it: on standard
// error, as ProgressOn tells it, for the program; none on the web page.
std::function<void(int page, int pages)> PdfProgress(int pages);

// (The program only; the web page has none.) The DXF's bytes, empty with `error` set.
std::string DxfBytes(const Template& plan, std::string& error);

// The file's bytes in the format; a PDF dated createdSeconds (since 1970 UTC) when given,
// a long one's progress as PdfProgress tells it.
std::string TemplateBytes(const Template& plan, TemplateFormat format, Paper paper,
                          std::optional<std::int64_t> createdSeconds, std::string& error);

// The file's bytes in the format, as TemplateBytes makes them, or why it cannot be made: a
// PDF of more than kMostPrintedPages refused, else what went wrong in the drawing. A PDF's pages
// are laid out once, for the refusal and the drawing both.
struct MadeTemplate {
  std::string bytes;
  std::string refusal;  // why it cannot be made as asked (too many pages), or empty
  std::string error;    // the drawing's, where bytes is empty and refusal too
};
MadeTemplate MakeTemplate(const Template& plan, TemplateFormat format, Paper paper,
                          std::optional<std::int64_t> createdSeconds);

// (The program only.) Empty on success, else what went wrong, naming the file: the refusal above,
// or a failed write. An existing name is never replaced; after a failed write nothing is left under
// the name. A PDF carries the time it was drawn.
std::string WriteTemplate(const std::string& path, const Template& plan, Paper paper);

}  // namespace tarvone::templates
