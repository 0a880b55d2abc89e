// The PDF back end: pages drawn with cairo into memory, each page exactly its sheet's
// size. The bytes are handed back so that the caller writes the file whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "template/sheet.h"

namespace tarvone::templates {

struct PdfInfo {
  std::string title;
  std::string creator;  // program and version
};

// Told after each page is drawn: its number from 1, and how many there are.
using PageDone = std::function<void(int page, int pages)>;

// The PDF's bytes; empty, with `error` set, when cairo fails.
std::string PdfDocument(const std::vector<Sheet>& pages, const PdfInfo& info, std::string& error,
                        const PageDone& done = {});

}  // namespace tarvone::templates
