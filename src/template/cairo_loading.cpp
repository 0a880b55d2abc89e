// PdfDocument and PngDocument for the program: the library that draws through cairo is
// opened the first time either is asked for, so a design that writes neither never loads
// cairo.
#include <dlfcn.h>

#include <string>
#include <vector>

#include "os/program_files.h"
#include "template/cairo_module.h"
#include "template/pdf/pdf_writer.h"
#include "template/png/png_writer.h"

namespace tarvone::templates {

namespace {

// The address of the entry named, or nullptr with `error` set.
const void* CairoEntry(const char* name, std::string& error) {
  // A library linked into the process already (as the tests link it) serves as it is.
  if (const void* entry = dlsym(RTLD_DEFAULT, name)) return entry;
  static std::string openError;
  static void* const kModule = []() -> void* {
    const std::string path = ProgramFile(TARVONE_CAIRO_DIR, kCairoModuleFile, openError);
    if (path.empty()) return nullptr;
    // Kept open for the rest of the run: cairo and fontconfig register exit handlers.
    void* opened = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (opened == nullptr) openError = dlerror();  // set whenever dlopen fails
    return opened;
  }();
  const void* entry = kModule != nullptr ? dlsym(kModule, name) : nullptr;
  if (entry == nullptr) {
    error = "the drawing library cannot be loaded: " +
            (kModule == nullptr ? openError : kCairoModuleFile + std::string(" lacks ") + name);
  }
  return entry;
}

}  // namespace

std::string PdfDocument(const std::vector<Sheet>& pages, const PdfInfo& info, std::string& error,
                        const PageDone& done) {
  const void* entry = CairoEntry(kPdfEntryName, error);
  if (entry == nullptr) return {};
  return (*static_cast<const PdfDocumentFunction*>(entry))(pages, info, error, done);
}

std::string PngDocument(const Sheet& sheet, double pixelsPerMm, std::string& error) {
  const void* entry = CairoEntry(kPngEntryName, error);
  if (entry == nullptr) return {};
  return (*static_cast<const PngDocumentFunction*>(entry))(sheet, pixelsPerMm, error);
}

}  // namespace tarvone::templates
