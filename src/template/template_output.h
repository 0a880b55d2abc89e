// Writing a template to a file: the format follows the name (.pdf tiled for a printer,
// .svg one sheet at 1:1), the file is created new and written whole or not at all.
#pragma once

#include <optional>
#include <string>

#include "template/sheet_layout.h"
#include "template/tiling.h"

namespace tarvone::templates {

enum class TemplateFormat { Pdf, Svg };

// By the name's ending, in either case; none for any other name.
std::optional<TemplateFormat> TemplateFormatOf(const std::string& path);

// The file's bytes in the format.
std::string TemplateBytes(const Template& plan, TemplateFormat format, Paper paper,
                          std::string& error);

// Empty on success, else what went wrong, naming the file. An existing name is never
// replaced; after a failed write nothing is left under the name.
std::string WriteTemplate(const std::string& path, const Template& plan, Paper paper);

}  // namespace tarvone::templates
