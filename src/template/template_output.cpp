#include "template/template_output.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/posix/atomic_file.h"
#include "template/pdf/pdf_writer.h"
#include "template/svg/svg_writer.h"

namespace tarvone::templates {

namespace {

bool EndsWith(const std::string& path, const std::string& ending) {
  if (path.size() <= ending.size()) return false;
  std::string tail = path.substr(path.size() - ending.size());
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ending;
}

}  // namespace

std::optional<TemplateFormat> TemplateFormatOf(const std::string& path) {
  if (EndsWith(path, ".pdf")) return TemplateFormat::Pdf;
  if (EndsWith(path, ".svg")) return TemplateFormat::Svg;
  return std::nullopt;
}

std::string TemplateRefusal(const Template& plan, TemplateFormat format, Paper paper) {
  if (format != TemplateFormat::Pdf) return {};
  const int pages = static_cast<int>(LayOut(plan, paper).pages.size());
  if (pages <= kMostPrintedPages) return {};
  return "the template would take " + std::to_string(pages) + " pages of " + NameOf(paper) +
         ", more than " + std::to_string(kMostPrintedPages) +
         "; write an SVG for a plotter, or print on larger paper";
}

std::string TemplateBytes(const Template& plan, TemplateFormat format, Paper paper,
                          std::optional<std::int64_t> createdSeconds, std::string& error) {
  if (format == TemplateFormat::Svg) return SvgDocument(CutterSheet(plan));
  const PdfInfo info{plan.title.empty() ? std::string() : plan.title.front(),
                     std::string("tarvone ") + TARVONE_VERSION, createdSeconds};
  const std::vector<Sheet> pages = PrintedPages(plan, paper);
  return PdfDocument(pages, info, error, ProgressOn(STDERR_FILENO, static_cast<int>(pages.size())));
}

std::function<void(int page, int pages)> ProgressOn(int fd, int pages) {
  if (pages <= kPagesWorthProgress || isatty(fd) != 1) return {};
  return [fd](int page, int count) {
    // Each line over the last; the end of the line after the last page.
    std::string line =
        "\rtarvone: template page " + std::to_string(page) + " of " + std::to_string(count);
    if (page == count) line += "\n";
    std::string_view rest = line;
    while (!rest.empty()) {
      const ssize_t n = write(fd, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;  // progress is a courtesy: a failed write stops it, nothing more
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
  };
}

std::string WriteTemplate(const std::string& path, const Template& plan, Paper paper) {
  const auto format = TemplateFormatOf(path);
  if (!format) return path + ": the template's name must end in .pdf or .svg";
  if (std::string refusal = TemplateRefusal(plan, *format, paper); !refusal.empty()) {
    return path + ": " + refusal;
  }
  std::string error;
  const std::string bytes = TemplateBytes(plan, *format, paper, std::nullopt, error);
  if (bytes.empty()) return "cannot draw " + path + ": " + error;
  if (const int e = WriteWholeFile(path, bytes, Placement::NewName); e != 0) {
    if (e == EEXIST) return "cannot write " + path + ": the file exists (it is never replaced)";
    return "cannot write " + path + ": " + std::strerror(e);
  }
  return {};
}

}  // namespace tarvone::templates
