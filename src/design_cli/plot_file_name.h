// The name given to --plot: the picture's format is the name's ending.
#pragma once

#include <optional>
#include <string>

#include "feed_plot/feed_plot.h"

namespace tarvone {

// .svg or .png, in any case; nothing for any other name.
std::optional<PlotFormat> PlotFormatOf(const std::string& path);

// The format of --plot PATH; a usage error naming the file for any other ending.
PlotFormat PlotFormatNamed(const std::string& path);

}  // namespace tarvone
