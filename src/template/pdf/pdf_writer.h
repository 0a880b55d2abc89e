// The PDF back end: pages drawn with cairo into memory, each page exactly its sheet's
// size. The bytes are handed back so that the caller writes the file whole.
#pragma once

#include <string>
#include <vector>

#include "template/sheet.h"

namespace tarvone::templates {

struct PdfInfo {
  std::string title;
  std::string creator;  // program and version
};

// The PDF's bytes; empty, with `error` set, when cairo fails.
std::string PdfDocument(const std::vector<Sheet>& pages, const PdfInfo& info, std::string& error);

}  // namespace tarvone::templates
