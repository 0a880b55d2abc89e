// The PDF back end: pages drawn with cairo into memory, each page exactly its sheet's
// size. The bytes are handed back so that the caller writes the file whole.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "template/sheet.h"

namespace tarvone::templates {

struct PdfInfo {
  std::string title;
  std::string creator;  // program and version
  // Seconds since 1970 UTC as the creation date, so that a build gives the same bytes every
  // time; none: cairo's own, the time of drawing.
  std::optional<std::int64_t> createdSeconds;
};

// Told after each page is drawn: its number from 1, and how many there are.
using PageDone = std::function<void(int page, int pages)>;

// The PDF's bytes; empty, with `error` set, when cairo fails.
std::string PdfDocument(const std::vector<Sheet>& pages, const PdfInfo& info, std::string& error,
                        const PageDone& done = {});

}  // namespace tarvone::templates
