#include "template/template_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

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

// Creates the file new (never over an existing name) and writes all of it; on a failed
// write the part is removed. 0 or an errno value.
int WriteNewFile(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int error = 0;
  std::size_t done = 0;
  while (done < bytes.size() && error == 0) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) unlink(path.c_str());
  return error;
}

}  // namespace

std::optional<TemplateFormat> TemplateFormatOf(const std::string& path) {
  if (EndsWith(path, ".pdf")) return TemplateFormat::Pdf;
  if (EndsWith(path, ".svg")) return TemplateFormat::Svg;
  return std::nullopt;
}

std::string TemplateBytes(const Template& plan, TemplateFormat format, Paper paper,
                          std::string& error) {
  if (format == TemplateFormat::Svg) return SvgDocument(CutterSheet(plan));
  const PdfInfo info{plan.title.empty() ? std::string() : plan.title.front(),
                     std::string("tarvone ") + TARVONE_VERSION};
  return PdfDocument(PrintedPages(plan, paper), info, error);
}

std::string WriteTemplate(const std::string& path, const Template& plan, Paper paper) {
  const auto format = TemplateFormatOf(path);
  if (!format) return path + ": the template's name must end in .pdf or .svg";
  std::string error;
  const std::string bytes = TemplateBytes(plan, *format, paper, error);
  if (bytes.empty()) return "cannot draw " + path + ": " + error;
  if (const int e = WriteNewFile(path, bytes); e != 0) {
    if (e == EEXIST) return "cannot write " + path + ": the file exists (it is never replaced)";
    return "cannot write " + path + ": " + std::strerror(e);
  }
  return {};
}

}  // namespace tarvone::templates
