/*
 * Turns the --view option into one drawing held in memory. ReadViewRequest checks the name and
 * takes the format from its ending; DishViewFiles and OffsetViewFiles then lay out a sheet from
 * the computed design and pass it to Files, which encodes it. Nothing is written to disk here: the
 * bytes are returned with their path.
 */
#include "design_cli/view_request.h"

#include "design_cli/design_inputs.h"
#include "options/usage_error.h"
#include "template/dish_view.h"
#include "template/offset_view.h"
#include "template/png/png_writer.h"
#include "template/svg/svg_writer.h"
#include "template/template_output.h"

namespace tarvone {

namespace {

// 8 pixels to the millimetre: a view some 180 mm wide is 1440 pixels, a screen's width.
constexpr double kPixelsPerMm = 8.0;

std::vector<OutputFile> Files(const ViewRequest& request, const templates::Sheet& sheet) {
  std::string error;
  std::string bytes = request.png ? templates::PngDocument(sheet, kPixelsPerMm, error)
                                  : templates::SvgDocument(sheet);
  // Empty bytes count as failure for either format, so no empty file is handed on; only the PNG
  // encoder is given error to fill in.
  if (bytes.empty()) throw UsageError{"--view " + request.path + ": cannot draw: " + error};
  return {{"--view", request.path, std::move(bytes)}};
}

}  // namespace

const OptionRow& ViewOption() {
  static const OptionRow kOption{"--view", "FILE",
                                 "a drawing of the design too, FILE.svg or FILE.png, a new file"};
  return kOption;
}

std::optional<ViewRequest> ReadViewRequest(const OptionValues& values) {
  if (!values.Has("--view")) return std::nullopt;
  ViewRequest request;
  request.path = values.Text("--view");
  if (request.path.empty()) throw UsageError{"--view needs a file name"};
  request.png = templates::NameEndsIn(request.path, ".png");
  // Past this check png == false means SVG: dish.png sets it, dish.svg leaves it false, and
  // dish.pdf throws.
  if (!request.png && !templates::NameEndsIn(request.path, ".svg")) {
    throw UsageError{"--view " + request.path + ": the name must end in .svg or .png"};
  }
  request.inches = ReadOutputChoice(values).inches;
  return request;
}

std::vector<OutputFile> DishViewFiles(const ViewRequest& request, const DishDesign& dish,
                                      const std::string& feed,
                                      const std::optional<templates::FeedOutline>& outline) {
  templates::DishViewInput input = templates::DishViewInputOf(dish);
  input.inches = request.inches;
  // A named feed takes the horn's place, so the horn is dropped before the outline goes in.
  // Without an outline, other stays empty and the name alone tells what the feed is.
  if (!feed.empty()) {
    input.horn.reset();
    input.other = outline;
    input.feed = "feed " + feed;
  }
  return Files(request, templates::DishView(input).sheet);
}

std::vector<OutputFile> OffsetViewFiles(const ViewRequest& request, const OffsetDesign& offset) {
  templates::OffsetViewInput input = templates::OffsetViewInputOf(offset);
  input.inches = request.inches;
  return Files(request, templates::OffsetView(input).sheet);
}

}  // namespace tarvone
