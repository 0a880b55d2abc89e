// The templates' side that needs POSIX: progress on a terminal, and the file written new.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "os/atomic_file.h"
#include "template/dxf/dxf_writer.h"
#include "template/template_output.h"

namespace tarvone::templates {

std::string DxfBytes(const Template& plan, std::string& error) {
  return DxfDocument(plan, error);
}

std::function<void(int page, int pages)> PdfProgress(int pages) {
  return ProgressOn(STDERR_FILENO, pages);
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
  if (!format) return path + ": the template's name must end in .pdf, .svg or .dxf";
  const MadeTemplate made = MakeTemplate(plan, *format, paper, std::nullopt);
  if (!made.refusal.empty()) return path + ": " + made.refusal;
  if (made.bytes.empty()) return "cannot draw " + path + ": " + made.error;
  if (const int e = WriteWholeFile(path, made.bytes, Placement::NewName); e != 0) {
    if (e == EEXIST) return "cannot write " + path + ": the file exists (it is never replaced)";
    return "cannot write " + path + ": " + std::strerror(e);
  }
  return {};
}

}  // namespace tarvone::templates
