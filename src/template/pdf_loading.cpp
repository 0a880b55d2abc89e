// PdfDocument for the program: the writer library is opened the first time a PDF is
// asked for, so a design that writes none never loads cairo.
#include <dlfcn.h>

#include <string>
#include <vector>

#include "platform/posix/program_files.h"
#include "template/pdf/pdf_module.h"
#include "template/pdf/pdf_writer.h"

namespace tarvone::templates {

namespace {

PdfDocumentFunction OpenWriter(std::string& error) {
  // A writer linked into the process already (as the tests link it) serves as it is.
  if (void* entry = dlsym(RTLD_DEFAULT, kPdfEntryName)) {
    return *static_cast<const PdfDocumentFunction*>(entry);
  }
  const std::string path = ProgramFile(TARVONE_PDF_DIR, kPdfModuleFile, error);
  if (path.empty()) return nullptr;
  // Kept open for the rest of the run: cairo and fontconfig register exit handlers.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module != nullptr ? dlsym(module, kPdfEntryName) : nullptr;
  if (entry == nullptr) {
    error = dlerror();
    return nullptr;
  }
  return *static_cast<const PdfDocumentFunction*>(entry);
}

}  // namespace

std::string PdfDocument(const std::vector<Sheet>& pages, const PdfInfo& info, std::string& error) {
  static std::string openError;
  static const PdfDocumentFunction write = OpenWriter(openError);
  if (write == nullptr) {
    error = "the PDF writer cannot be loaded: " + openError;
    return {};
  }
  return write(pages, info, error);
}

}  // namespace tarvone::templates
