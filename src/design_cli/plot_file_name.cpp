/*
 * Maps the ending of a picture's name to its format: PlotFormatOf returns nullopt for an unknown
 * ending, and PlotFormatNamed, built on it, turns that into a usage error.
 */
#include "design_cli/plot_file_name.h"

#include "options/usage_error.h"
#include "template/template_output.h"

namespace tarvone {

std::optional<PlotFormat> PlotFormatOf(const std::string& path) {
  if (templates::NameEndsIn(path, ".svg")) return PlotFormat::Svg;
  if (templates::NameEndsIn(path, ".png")) return PlotFormat::Png;
  return std::nullopt;
}

PlotFormat PlotFormatNamed(const std::string& path) {
  const std::optional<PlotFormat> format = PlotFormatOf(path);
  if (!format) throw UsageError{"--plot " + path + ": the name must end in .svg or .png"};
  return *format;
}

}  // namespace tarvone
