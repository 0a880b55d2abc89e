// The templates on the web page: SVG only so far, as cairo is not part of the page; a PDF
// or PNG asked for is refused with the reason, and nothing tells progress.
#include <string>
#include <vector>

#include "template/pdf/pdf_writer.h"
#include "template/png/png_writer.h"
#include "template/template_output.h"

namespace tarvone::templates {

namespace {

const char kNoCairo[] = "the page draws SVG only; the PDF and PNG come from the program";

}  // namespace

std::function<void(int page, int pages)> PdfProgress(int) {
  return {};
}

std::string PdfDocument(const std::vector<Sheet>&, const PdfInfo&, std::string& error,
                        const PageDone&) {
  error = kNoCairo;
  return {};
}

std::string PngDocument(const Sheet&, double, std::string& error) {
  error = kNoCairo;
  return {};
}

}  // namespace tarvone::templates
