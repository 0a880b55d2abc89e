// The entries of tarvone-cairo.so: its back ends' functions, under names that dlsym finds.
#include "template/cairo_module.h"

const tarvone::templates::PdfDocumentFunction tarvone_pdf_document =
    tarvone::templates::PdfDocument;
const tarvone::templates::PngDocumentFunction tarvone_png_document =
    tarvone::templates::PngDocument;
