/*
 * Turns --template and the options that depend on it into a TemplateRequest, and a request with a
 * finished design into one output file. ReadTemplateRequest settles the file's ending, the paper
 * and the lengths before a plan exists. DishTemplateFiles and HornTemplateFiles then build the
 * plan for their design, and Files draws it in the format the path's ending selects. The ending is
 * looked up afresh there, as the request keeps the path and not the format.
 */
#include "design_cli/template_request.h"

#include "design_cli/design_inputs.h"
#include "design_cli/given_value.h"
#include "number_text/fixed_text.h"
#include "options/usage_error.h"
#include "template/dish_template.h"
#include "template/horn_template.h"
#include "template/template_output.h"

namespace tarvone {

namespace {

const OptionRow kTemplate{
    "--template", "FILE",
    "a template at 1:1 too: FILE.pdf in pages, FILE.svg or FILE.dxf on one sheet"};
const OptionRow kPaper{"--paper", "PAPER", "a4 (default), letter or a3, for a PDF template"};

// A seam allowance of up to 50 mm, a sheet of up to 10 mm: beyond that the flat pattern
// of a horn no longer describes it.
constexpr Extended kMostSeamMm = 50;
constexpr Extended kMostSheetMm = 10;

Extended ReadLength(const OptionValues& values, const std::string& option, Extended most) {
  const GivenValue given = ReadGivenValue(values, option, ValueKind::LengthMm);
  // Both ends of the range are accepted: a seam of 0 or 50 mm passes, 50.1 is refused. The message
  // repeats the value as it was given, not the converted one.
  if (given.value < 0 || given.value > most) {
    throw UsageError{option + " " + given.shown + " is outside 0 to " +
                     FixedText(most, 0, 0, Ties::AwayFromZero) + " mm"};
  }
  return given.value;
}

std::vector<OutputFile> Files(const TemplateRequest& request, const templates::Template& plan,
                              std::optional<std::int64_t> createdSeconds) {
  // Dereferenced below without a test, so the path must have an ending that TemplateFormatOf
  // knows. ReadTemplateRequest ensures that; a request put together elsewhere has to do the same.
  const auto format = templates::TemplateFormatOf(request.path);
  templates::MadeTemplate made =
      templates::MakeTemplate(plan, *format, request.paper, createdSeconds);
  // A refusal and a failed drawing are told apart by their messages, but both are thrown as
  // UsageError, so neither yields a file.
  if (!made.refusal.empty()) throw UsageError{"--template " + request.path + ": " + made.refusal};
  if (made.bytes.empty()) {
    throw UsageError{"--template " + request.path + ": cannot draw: " + made.error};
  }
  return {{"--template", request.path, std::move(made.bytes)}};
}

}  // namespace

// Opens the file-private Files to other designs, which bring a plan of their own.
std::vector<OutputFile> TemplateFiles(const TemplateRequest& request,
                                      const templates::Template& plan,
                                      std::optional<std::int64_t> createdSeconds) {
  return Files(request, plan, createdSeconds);
}

const std::vector<OptionRow>& DishTemplateOptions() {
  static const std::vector<OptionRow> kOptions = {kTemplate, kPaper};
  return kOptions;
}

const std::vector<OptionRow>& HornTemplateOptions() {
  static const std::vector<OptionRow> kOptions = {
      kTemplate,
      kPaper,
      {"--seam", "MM", "seam allowance of the horn's patterns in mm, drawn dashed (default 5)"},
      {"--sheet", "MM", "sheet thickness in mm: patterns at the mean diameter (default 0)"},
      {"--rectangles", "HOW",
       "1:1 (default), or dimensions: the PDF sketches the cylinders, measured, on page 1"},
  };
  return kOptions;
}

std::optional<TemplateRequest> ReadTemplateRequest(const OptionValues& values) {
  if (!values.Has("--template")) {
    // All four are tried for a dish too, whose table offers just --paper, so Has must answer false
    // for an option the table does not list.
    for (const char* option : {"--paper", "--seam", "--sheet", "--rectangles"}) {
      if (values.Has(option)) throw UsageError{std::string(option) + " needs --template FILE"};
    }
    return std::nullopt;
  }
  TemplateRequest request;
  request.path = values.Text("--template");
  if (request.path.empty()) throw UsageError{"--template needs a file name"};
  const auto format = templates::TemplateFormatOf(request.path);
  if (!format) {
    throw UsageError{
        "--template " + request.path +
        " must end in .pdf (pages for a printer), .svg (one sheet at 1:1) or .dxf (the "
        "parts at 1:1 for a cutting machine)"};
  }
  if (values.Has("--paper")) {
    // The name is checked before the format, so an unknown paper is reported as such even for an
    // SVG. A known one is refused for SVG and DXF even when it is the default a4.
    const std::string& name = values.Text("--paper");
    const auto paper = templates::PaperNamed(name);
    if (!paper) throw UsageError{"--paper \"" + name + "\" is not one of a4, letter, a3"};
    if (*format == templates::TemplateFormat::Svg) {
      throw UsageError{"--paper " + name + " is for a PDF template; an SVG is one sheet at 1:1"};
    }
    if (*format == templates::TemplateFormat::Dxf) {
      throw UsageError{"--paper " + name + " is for a PDF template; a DXF has no pages"};
    }
    request.paper = *paper;
  }
  // When --seam or --sheet is absent the request keeps its own default.
  if (values.Has("--seam")) request.seamMm = ReadLength(values, "--seam", kMostSeamMm);
  if (values.Has("--sheet")) request.sheetMm = ReadLength(values, "--sheet", kMostSheetMm);
  if (values.Has("--rectangles")) {
    const std::string& how = values.Text("--rectangles");
    if (how != "1:1" && how != "dimensions") {
      throw UsageError{"--rectangles \"" + how + "\" is not one of 1:1, dimensions"};
    }
    // "1:1" is accepted with all three formats, since it asks for what is drawn anyway;
    // "dimensions" needs the pages of a PDF.
    request.sketchCylinders = how == "dimensions";
    if (request.sketchCylinders && *format != templates::TemplateFormat::Pdf) {
      throw UsageError{"--rectangles dimensions is for a PDF template; " + request.path +
                       " draws every part at 1:1"};
    }
  }
  request.inches = ReadOutputChoice(values).inches;
  return request;
}

std::vector<OutputFile> DishTemplateFiles(const TemplateRequest& request, const DishDesign& dish,
                                          std::optional<std::int64_t> createdSeconds) {
  templates::DishTemplateInput input = templates::DishTemplateInputOf(dish);
  input.inches = request.inches;
  return Files(request, templates::DishTemplate(input), createdSeconds);
}

std::vector<OutputFile> HornTemplateFiles(const TemplateRequest& request, const HornDesign& horn,
                                          std::optional<std::int64_t> createdSeconds) {
  // Sheet comes before seam in this call; both are lengths in mm, so the order matters.
  templates::HornTemplateInput input =
      templates::HornTemplateInputOf(horn, request.sheetMm, request.seamMm);
  input.inches = request.inches;
  input.sketchCylinders = request.sketchCylinders;
  return Files(request, templates::HornTemplate(input), createdSeconds);
}

}  // namespace tarvone
