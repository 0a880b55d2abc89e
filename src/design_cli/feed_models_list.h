// The feed models of the table (feed/feed_models.h) as the command line shows them: the
// listing of `tarvone feed --models`, and the words of the help that name them.
#pragma once

#include <string>

#include "design_cli/design_inputs.h"

namespace tarvone {

// Each model's syntax and help line: text, JSON (as `bands` lists the bands) or CSV.
std::string FeedModelsListing(OutputFormat format);

// "both. Models: cos:N (power pattern cos^N), ... and pattern:FILE (...)." wrapped as
// the rest of the help is, at most kHelpWidth characters a line.
std::string FeedModelsHelp(const std::string& before);

}  // namespace tarvone
