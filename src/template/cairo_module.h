// The back ends that draw through cairo (PDF pages, PNG pictures) as a library of their
// own, tarvone-cairo.so, opened the first time one of them is asked for: cairo and
// fontconfig bring a dozen libraries that a design without them never needs. Its entries
// are looked up by name.
#pragma once

#include <string>
#include <vector>

#include "template/pdf/pdf_writer.h"
#include "template/png/png_writer.h"
#include "template/sheet.h"

namespace tarvone::templates {

using PdfDocumentFunction = std::string (*)(const std::vector<Sheet>& pages, const PdfInfo& info,
                                            std::string& error, const PageDone& done);
using PngDocumentFunction = std::string (*)(const Sheet& sheet, double pixelsPerMm,
                                            std::string& error);

inline constexpr const char* kCairoModuleFile = "tarvone-cairo.so";
inline constexpr const char* kPdfEntryName = "tarvone_pdf_document";
inline constexpr const char* kPngEntryName = "tarvone_png_document";

}  // namespace tarvone::templates

// The library's PdfDocument and PngDocument; the program finds them with dlsym.
extern "C" __attribute__((visibility("default")))
// NOLINTNEXTLINE(readability-identifier-naming): the C name dlsym finds
const tarvone::templates::PdfDocumentFunction tarvone_pdf_document;
extern "C" __attribute__((visibility("default")))
// NOLINTNEXTLINE(readability-identifier-naming): the C name dlsym finds
const tarvone::templates::PngDocumentFunction tarvone_png_document;
