/*
 * Picks a template's format from its file name and produces the file's bytes in memory. SVG and
 * DXF go straight to their writers, while a PDF is first laid out into pages. MakeTemplate counts
 * those pages before drawing them and then draws from the same layout, whereas TemplateBytes draws
 * without that limit.
 */
#include "template/template_output.h"

#include <algorithm>
#include <cctype>

#include "template/pdf/pdf_writer.h"
#include "template/svg/svg_writer.h"

namespace tarvone::templates {

bool NameEndsIn(const std::string& path, const std::string& ending) {
  // An ending alone is not a name: .pdf is no longer than the ending and is turned down, while
  // a.PDF has its tail lowered to .pdf and matches.
  if (path.size() <= ending.size()) return false;
  std::string tail = path.substr(path.size() - ending.size());
  // tolower is undefined for most negative values, which a plain char may hold in a UTF-8 name,
  // hence the unsigned char.
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ending;
}

std::optional<TemplateFormat> TemplateFormatOf(const std::string& path) {
  if (NameEndsIn(path, ".pdf")) return TemplateFormat::Pdf;
  if (NameEndsIn(path, ".svg")) return TemplateFormat::Svg;
  if (NameEndsIn(path, ".dxf")) return TemplateFormat::Dxf;
  return std::nullopt;
}

namespace {

std::string PagesRefusal(const PageLayout& layout, Paper paper) {
  const int pages = static_cast<int>(layout.pages.size());
  // 500 pages still pass; 501 are refused.
  if (pages <= kMostPrintedPages) return {};
  return "the template would take " + std::to_string(pages) + " pages of " + NameOf(paper) +
         ", more than " + std::to_string(kMostPrintedPages) +
         "; write an SVG for a plotter, or print on larger paper";
}

std::string PdfBytes(const Template& plan, const PageLayout& layout,
                     std::optional<std::int64_t> createdSeconds, std::string& error) {
  // front() must not be called on an empty vector, so a plan without title lines gets an empty
  // title.
  const PdfInfo info{plan.title.empty() ? std::string() : plan.title.front(),
                     std::string("tarvone ") + TARVONE_VERSION, createdSeconds};
  const std::vector<Sheet> pages = PrintedPages(plan, layout);
  return PdfDocument(pages, info, error, PdfProgress(static_cast<int>(pages.size())));
}

}  // namespace

std::string TemplateBytes(const Template& plan, TemplateFormat format, Paper paper,
                          std::optional<std::int64_t> createdSeconds, std::string& error) {
  if (format == TemplateFormat::Svg) return SvgDocument(CutterSheet(plan));
  if (format == TemplateFormat::Dxf) return DxfBytes(plan, error);
  return PdfBytes(plan, LayOut(plan, paper), createdSeconds, error);
}

MadeTemplate MakeTemplate(const Template& plan, TemplateFormat format, Paper paper,
                          std::optional<std::int64_t> createdSeconds) {
  MadeTemplate made;
  if (format != TemplateFormat::Pdf) {
    made.bytes = TemplateBytes(plan, format, paper, createdSeconds, made.error);
    return made;
  }
  const PageLayout layout = LayOut(plan, paper);
  made.refusal = PagesRefusal(layout, paper);
  if (made.refusal.empty()) made.bytes = PdfBytes(plan, layout, createdSeconds, made.error);
  return made;
}

}  // namespace tarvone::templates
