// The PDF writer as a library of its own (tarvone-pdf.so), opened when the first PDF is
// asked for: its one entry, looked up by name.
#pragma once

#include <string>
#include <vector>

#include "template/pdf/pdf_writer.h"
#include "template/sheet.h"

namespace tarvone::templates {

using PdfDocumentFunction = std::string (*)(const std::vector<Sheet>& pages, const PdfInfo& info,
                                            std::string& error);

inline constexpr const char* kPdfModuleFile = "tarvone-pdf.so";
inline constexpr const char* kPdfEntryName = "tarvone_pdf_document";

}  // namespace tarvone::templates

// The writer's PdfDocument; the library defines it, the program finds it with dlsym.
extern "C" __attribute__((visibility("default")))
const tarvone::templates::PdfDocumentFunction tarvone_pdf_document;
