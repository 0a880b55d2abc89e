// --view FILE on the dish and offset subcommands: a drawing of the design just computed to
// look at (a side section with its focus, lengths and angles), as SVG or PNG, made in
// memory and written as a new file after the report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/dish_design.h"
#include "design/offset_design.h"
#include "design_cli/output_writer.h"
#include "options/option_table.h"
#include "template/feed_outline.h"

namespace tarvone {

const OptionRow& ViewOption();

struct ViewRequest {
  std::string path;
  bool png = false;
  bool inches = false;  // --units in
};

// None without --view. Throws UsageError for a name that is not .svg or .png.
std::optional<ViewRequest> ReadViewRequest(const OptionValues& values);

// The view of a designed dish, its feed called `feed` and drawn as a mark when it is not
// the design's W2IMU horn (empty: the horn); of an offset dish. Throws UsageError when the
// drawing cannot be made (a PNG where cairo is not to be had).
// A feed the builder makes (a can, a helix, a patch) is drawn to scale from `outline`.
std::vector<OutputFile> DishViewFiles(const ViewRequest& request, const DishDesign& dish,
                                      const std::string& feed,
                                      const std::optional<templates::FeedOutline>& outline = {});
std::vector<OutputFile> OffsetViewFiles(const ViewRequest& request, const OffsetDesign& offset);

}  // namespace tarvone
