#include "design_cli/plot_file_name.h"

#include <cctype>

#include "options/usage_error.h"

namespace tarvone {

std::optional<PlotFormat> PlotFormatOf(const std::string& path) {
  std::string lowered = path;
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto ends = [&lowered](const std::string& end) {
    return lowered.size() > end.size() &&
           lowered.compare(lowered.size() - end.size(), end.size(), end) == 0;
  };
  if (ends(".svg")) return PlotFormat::Svg;
  if (ends(".png")) return PlotFormat::Png;
  return std::nullopt;
}

PlotFormat PlotFormatNamed(const std::string& path) {
  const std::optional<PlotFormat> format = PlotFormatOf(path);
  if (!format) throw UsageError{"--plot " + path + ": the name must end in .svg or .png"};
  return *format;
}

}  // namespace tarvone
