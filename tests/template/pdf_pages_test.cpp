// The printed pages as a printer gets them: pdfinfo for the page count and size, and
// each page rendered by pdftoppm at 150 dpi to measure the calibration square in pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/command_output.h"
#include "template/dish_template.h"
#include "template/horn_template.h"
#include "template/template_output.h"

namespace tarvone::testing {
namespace {

namespace fs = std::filesystem;
using templates::Paper;

class PdfPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tarvone-pdf-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

struct Image {
  int width = 0, height = 0;
  std::string rgb;
  bool Tint(int x, int y) const {
    const auto* p = reinterpret_cast<const unsigned char*>(rgb.data()) + 3 * (y * width + x);
    return std::abs(p[0] - 220) <= 6 && std::abs(p[1] - 235) <= 6 && std::abs(p[2] - 247) <= 6;
  }
  int Grey(int x, int y) const {
    const auto* p = reinterpret_cast<const unsigned char*>(rgb.data()) + 3 * (y * width + x);
    return (p[0] + p[1] + p[2]) / 3;
  }
};

Image ReadPpm(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int max = 0;
  Image image;
  in >> magic >> image.width >> image.height >> max;
  in.get();
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  in.read(image.rgb.data(), static_cast<std::streamsize>(image.rgb.size()));
  return image;
}

// Where the square's outline lies along one row (or column): the middle of the dark line
// each side of the tinted inside.
long double OutlineSpan(const Image& image, int fixed, bool alongRow, int from, int to) {
  const auto grey = [&](int i) { return alongRow ? image.Grey(i, fixed) : image.Grey(fixed, i); };
  const auto centre = [&](int start, int step) {
    // darkness-weighted middle of the line within 6 pixels outside the tint
    long double sum = 0, weight = 0;
    for (int k = 0; k < 6; ++k) {
      const int i = start + step * k;
      const long double w = 255 - grey(i);
      sum += w * i;
      weight += w;
    }
    return sum / weight;
  };
  return centre(to + 1, 1) - centre(from - 1, -1);
}

constexpr int kDpi = 150;
constexpr long double kPixelsPerMm = kDpi / 25.4L;

// The square's sides in mm on one rendered page.
std::pair<long double, long double> MeasureSquare(const Image& image) {
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!image.Tint(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0};
  const int midY = (top + bottom) / 2, midX = (left + right) / 2;
  return {OutlineSpan(image, midY, true, left, right) / kPixelsPerMm,
          OutlineSpan(image, midX, false, top, bottom) / kPixelsPerMm};
}

TEST_F(PdfPagesTest, PagesHaveThePaperSizeAndEachATrueSquare) {
  struct Case {
    const char* name;
    templates::Template plan;
    Paper paper;
    int pages;
    const char* size;  // as pdfinfo prints it, in points
  };
  const templates::DishTemplateInput metre2{
      .frequencyGhz = 1.296L, .diameterM = 1.2L, .focalM = 0.54L, .depthMm = 166.7L, .stepMm = 30};
  const templates::DishTemplateInput small{
      .frequencyGhz = 10.368L, .diameterM = 0.6L, .focalM = 0.27L, .depthMm = 83.3L, .stepMm = 15};
  templates::HornTemplateInput horn;  // 1.296 GHz scaled, in mm
  horn.frequencyGhz = 1.296L;
  horn.angleDeg = 30;
  horn.diameterAMm = 164.24L;
  horn.lengthAMm = 185.06L;
  horn.diameterBMm = 300.72L;
  horn.lengthBMm = 314.60L;
  horn.probeLengthMm = 53.20L;
  horn.probePositionMm = 80.96L;
  const Case cases[] = {
      // 210 x 297 mm portrait
      {"1.2 m dish on A4", templates::DishTemplate(metre2), Paper::A4, 4, "595.276 x 841.89"},
      // 8.5 x 11 in
      {"1.2 m dish on letter", templates::DishTemplate(metre2), Paper::Letter, 4, "612 x 792"},
      // 420 x 297 mm landscape
      {"0.6 m dish on A3", templates::DishTemplate(small), Paper::A3, 1, "1190.55 x 841.89"},
      // about 950 x 893 mm of patterns (cylinder B 944.7 mm round and its seam; the
      // sector, both cylinders and their headings): portrait 6 x 4, landscape 4 x 5
      {"horn on A4", templates::HornTemplate(horn), Paper::A4, 20, "841.89 x 595.276"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = dir / (std::string(templates::NameOf(c.paper)) + ".pdf");
    fs::remove(pdf);
    ASSERT_EQ(templates::WriteTemplate(pdf.string(), c.plan, c.paper), "");
    const std::string info = OutputOf("pdfinfo -l 9999 '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           " + std::to_string(c.pages) + "\n"), std::string::npos)
        << info;
    const std::regex pageSize("Page +[0-9]+ size: +([0-9.]+ x [0-9.]+) pts");
    int sized = 0;
    for (std::sregex_iterator it(info.begin(), info.end(), pageSize), end; it != end; ++it) {
      EXPECT_EQ((*it)[1].str(), c.size);
      ++sized;
    }
    EXPECT_EQ(sized, c.pages);
    OutputOf("pdftoppm -r " + std::to_string(kDpi) + " '" + pdf.string() + "' '" +
             (dir / "page").string() + "'");
    int measured = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ".ppm") continue;
      SCOPED_TRACE(entry.path().filename().string());
      const auto [across, down] = MeasureSquare(ReadPpm(entry.path()));
      EXPECT_NEAR(across, 100.0L, 0.5L);
      EXPECT_NEAR(down, 100.0L, 0.5L);
      fs::remove(entry.path());
      ++measured;
    }
    EXPECT_EQ(measured, c.pages);
  }
}

TEST_F(PdfPagesTest, PagesAreLabelledWithTheirPlace) {
  const templates::DishTemplateInput metre2{
      .frequencyGhz = 1.296L, .diameterM = 1.2L, .focalM = 0.54L, .depthMm = 166.7L, .stepMm = 30};
  const fs::path pdf = dir / "dish.pdf";
  ASSERT_EQ(templates::WriteTemplate(pdf.string(), templates::DishTemplate(metre2), Paper::A4), "");
  const std::string text = OutputOf("pdftotext -layout '" + pdf.string() + "' -");
  for (const char* label : {"page 1 of 4, row 1, column 1", "page 2 of 4, row 1, column 2",
                            "page 4 of 4, row 1, column 4", "How the pages go together",
                            "Before cutting, measure this square", "dish rib template"}) {
    EXPECT_NE(text.find(label), std::string::npos) << label;
  }
  // The font asked for, found on the machine and embedded, not a stand-in.
  const std::string fonts = OutputOf("pdffonts '" + pdf.string() + "'");
  EXPECT_NE(fonts.find("DejaVuSans "), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("DejaVuSans-Bold "), std::string::npos) << fonts;
}

TEST_F(PdfPagesTest, RefusalsWriteNothingAndKeepWhatIsThere) {
  const templates::DishTemplateInput small{
      .frequencyGhz = 10.368L, .diameterM = 0.6L, .focalM = 0.27L, .depthMm = 83.3L, .stepMm = 15};
  for (const char* name : {"kept.pdf", "kept.svg"}) {
    const fs::path path = dir / name;
    std::ofstream(path) << "keep me";
    const std::string error =
        templates::WriteTemplate(path.string(), templates::DishTemplate(small), Paper::A4);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find("exists"), std::string::npos) << error;
    std::ifstream in(path);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "keep me");
  }
  const fs::path missing = dir / "no-such-dir" / "t.pdf";
  EXPECT_NE(templates::WriteTemplate(missing.string(), templates::DishTemplate(small), Paper::A4),
            "");
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_NE(
      templates::WriteTemplate((dir / "t.png").string(), templates::DishTemplate(small), Paper::A4)
          .find(".pdf or .svg"),
      std::string::npos);
}

// Given a creation time (SOURCE_DATE_EPOCH's, on the command line) the PDF carries that
// date and the same design gives the same bytes, run after run.
TEST_F(PdfPagesTest, CreationTimeMakesTheBytesReproducible) {
  const templates::DishTemplateInput small{
      .frequencyGhz = 10.368L, .diameterM = 0.6L, .focalM = 0.27L, .depthMm = 83.3L, .stepMm = 15};
  const std::int64_t created = 1700000000;  // 2023-11-14 22:13:20 UTC
  std::string error;
  const auto plan = templates::DishTemplate(small);
  const std::string first =
      templates::TemplateBytes(plan, templates::TemplateFormat::Pdf, Paper::A4, created, error);
  const std::string second =
      templates::TemplateBytes(plan, templates::TemplateFormat::Pdf, Paper::A4, created, error);
  EXPECT_EQ(first, second);
  const fs::path pdf = dir / "dated.pdf";
  std::ofstream(pdf, std::ios::binary) << first;
  EXPECT_NE(OutputOf("pdfinfo '" + pdf.string() + "'").find("2023"), std::string::npos);
}

}  // namespace
}  // namespace tarvone::testing
