// --feed MODEL and --blockage M, on the dish and feed subcommands: the feed model read
// from its text (cos:N, bw10:DEG, w2imu, can:DIAMETER, pattern:FILE; a pattern file read
// whole) into the feed inputs.
#pragma once

#include <optional>
#include <vector>

#include "design_cli/design_inputs.h"
#include "feed/feed_model.h"
#include "options/option_table.h"

namespace tarvone {

const std::vector<OptionRow>& FeedOptions();

// None without --feed (then --blockage is a usage error). Adds the options given for the
// feed and the blockage to given. Throws UsageError: an unknown model, N not above 0, a
// beamwidth outside its range, a pattern file that cannot be read or is not a table.
std::optional<FeedInputs> ReadFeedInputs(const OptionValues& values, GivenInputs& given);

}  // namespace tarvone
