// --template FILE on the dish and horn subcommands: a printable template of the design
// just computed, at 1:1 (a PDF tiled over --paper, or an SVG on one sheet), made in
// memory and written as a new file after the report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/dish_design.h"
#include "design/horn_design.h"
#include "design_cli/output_writer.h"
#include "options/option_table.h"
#include "template/sheet_layout.h"
#include "template/tiling.h"

namespace tarvone {

// --template and --paper; the horn also --seam, --sheet and --rectangles.
const std::vector<OptionRow>& DishTemplateOptions();
const std::vector<OptionRow>& HornTemplateOptions();

struct TemplateRequest {
  std::string path;
  templates::Paper paper = templates::Paper::A4;
  Extended seamMm = 5;           // the horn's seam allowance
  Extended sheetMm = 0;          // the horn's sheet thickness: patterns at the mean diameter
  bool inches = false;           // --units in: the labels and rulers in inches too
  bool sketchCylinders = false;  // the horn's --rectangles dimensions
};

// None without --template. Throws UsageError for a name that is not .pdf, .svg or .dxf,
// an unknown paper, a seam or sheet outside its range, --rectangles other than 1:1 or
// dimensions (dimensions only for a PDF), or one of the others without --template.
std::optional<TemplateRequest> ReadTemplateRequest(const OptionValues& values);

// The template of a designed dish or horn, a PDF dated createdSeconds when given. Throws
// UsageError when the template is refused (a PDF of too many pages).
std::vector<OutputFile> DishTemplateFiles(const TemplateRequest& request, const DishDesign& dish,
                                          std::optional<std::int64_t> createdSeconds);
// Any other template, as the request asks for it.
std::vector<OutputFile> TemplateFiles(const TemplateRequest& request,
                                      const templates::Template& plan,
                                      std::optional<std::int64_t> createdSeconds);
std::vector<OutputFile> HornTemplateFiles(const TemplateRequest& request, const HornDesign& horn,
                                          std::optional<std::int64_t> createdSeconds);

}  // namespace tarvone
