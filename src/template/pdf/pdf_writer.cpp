/*
 * Draws each sheet as a page of a PDF that cairo streams through AppendBytes into one string.
 * Sheets are measured in millimetres and cairo's PDF in points, so page sizes and drawing are both
 * scaled by kPointsPerMm. FinishDrawing gets the string together with the surface's final status.
 */
#include "template/pdf/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>
#include <ctime>
#include <utility>

#include "template/cairo_sheet.h"

namespace tarvone::templates {

namespace {

// 72 points to the inch of 25.4 mm: a 210 mm page is about 595.3 points wide.
constexpr double kPointsPerMm = 72.0 / 25.4;

void SetDates(cairo_surface_t* surface, const PdfInfo& info) {
  if (!info.createdSeconds) return;
  const std::time_t t = static_cast<std::time_t>(*info.createdSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, text);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, text);
}

}  // namespace

std::string PdfDocument(const std::vector<Sheet>& pages, const PdfInfo& info, std::string& error,
                        const PageDone& done) {
  std::string bytes;
  if (pages.empty()) {
    error = "nothing to draw";
    return {};
  }
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      AppendBytes, &bytes, pages[0].width * kPointsPerMm, pages[0].height * kPointsPerMm);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, info.title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, info.creator.c_str());
  SetDates(surface, info);
  cairo_t* cr = cairo_create(surface);
  int drawn = 0;
  for (const Sheet& page : pages) {
    cairo_pdf_surface_set_size(surface, static_cast<double>(page.width) * kPointsPerMm,
                               static_cast<double>(page.height) * kPointsPerMm);
    // Undone after the page, else the scale would multiply from page to page.
    cairo_save(cr);
    cairo_scale(cr, kPointsPerMm, kPointsPerMm);
    DrawSheet(cr, page);
    cairo_restore(cr);
    cairo_show_page(cr);
    if (done) done(++drawn, static_cast<int>(pages.size()));
  }
  cairo_destroy(cr);
  // Finishing writes the rest of the PDF through AppendBytes, so the status is read only
  // afterwards, to catch a failure there too.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  return FinishDrawing(surface, status, std::move(bytes), error);
}

}  // namespace tarvone::templates
