// The templates on the web page. The page draws the PDF itself, with a PDF library of its
// own: the PDF asked for comes back as its pages described in JSON (template/json), laid out
// by the same code as the program's, and the page makes the PDF's bytes from that. A PNG is
// refused with the reason, and nothing tells progress from here (the page tells its own).
#include <string>
#include <vector>

#include "template/json/pages_json.h"
#include "template/pdf/pdf_writer.h"
#include "template/png/png_writer.h"
#include "template/template_output.h"

namespace tarvone::templates {

std::function<void(int page, int pages)> PdfProgress(int) {
  return {};
}

std::string PdfDocument(const std::vector<Sheet>& pages, const PdfInfo& info, std::string& error,
                        const PageDone&) {
  if (pages.empty()) {
    error = "nothing to draw";
    return {};
  }
  return PagesJson(pages, info);
}

std::string DxfBytes(const Template&, std::string& error) {
  error = "the page draws no DXF; that comes from the program";
  return {};
}

std::string PngDocument(const Sheet&, double, std::string& error) {
  error = "the page draws no PNG; that comes from the program";
  return {};
}

}  // namespace tarvone::templates
