// The printed pages as a printer gets them: pdfinfo for the page count and size, and
// each page rendered by pdftoppm at 150 dpi to measure the calibration square in pixels.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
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
#include "template/sheet_layout.h"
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

// Every page at the paper's size; the first, and no other, with the calibration square, a
// true 100 mm when rendered.
TEST_F(PdfPagesTest, PagesHaveThePaperSizeAndTheFirstATrueSquare) {
  struct Case {
    const char* name;
    templates::Template plan;
    Paper paper;
    int pages;
    const char* size;  // as pdfinfo prints it, in points; none: A4 either way round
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
  // The 1.2 m dish's rib is about 626 x 215 mm. On A4 the portrait area (190 x 277 mm,
  // the page inside its 10 mm margins) takes it in one row of 1 + (626 - 190) / 180 -> 4
  // tiles; landscape (277 x 190 mm) would need 3 x 2. The calibration square and the title
  // block go on the first tile, between the base line and the rim line right of the axis,
  // the title above the focus's arrow. Letter (195.9 x 259.4 mm): 4 x 1 as well. The 0.6 m
  // dish's 324 x 126 mm, turned, fits A3's portrait area (277 x 400 mm) with the square.
  const Case cases[] = {
      {"1.2 m dish on A4", templates::DishTemplate(metre2), Paper::A4, 4, "595.276 x 841.89"},
      {"1.2 m dish on letter", templates::DishTemplate(metre2), Paper::Letter, 4, "612 x 792"},
      {"0.6 m dish on A3", templates::DishTemplate(small), Paper::A3, 1, "841.89 x 1190.55"},
      // its patterns tiled over many pages, A4 either way round
      {"horn on A4", templates::HornTemplate(horn), Paper::A4, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = dir / (std::string(templates::NameOf(c.paper)) + ".pdf");
    fs::remove(pdf);
    ASSERT_EQ(templates::WriteTemplate(pdf.string(), c.plan, c.paper), "");
    const std::string info = OutputOf("pdfinfo -l 9999 '" + pdf.string() + "'");
    std::smatch count;
    ASSERT_TRUE(std::regex_search(info, count, std::regex("Pages: +([0-9]+)\n"))) << info;
    const int pages = std::stoi(count[1].str());
    if (c.pages > 0) {
      EXPECT_EQ(pages, c.pages);
    }
    const std::regex pageSize("Page +[0-9]+ size: +([0-9.]+ x [0-9.]+) pts");
    int sized = 0;
    for (std::sregex_iterator it(info.begin(), info.end(), pageSize), end; it != end; ++it) {
      if (c.size != nullptr) {
        EXPECT_EQ((*it)[1].str(), c.size);
      } else {
        EXPECT_TRUE((*it)[1].str() == "595.276 x 841.89" || (*it)[1].str() == "841.89 x 595.276")
            << (*it)[1].str();
      }
      ++sized;
    }
    EXPECT_EQ(sized, pages);
    OutputOf("pdftoppm -r " + std::to_string(kDpi) + " '" + pdf.string() + "' '" +
             (dir / "page").string() + "'");
    int measured = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ".ppm") continue;
      SCOPED_TRACE(entry.path().filename().string());
      const auto [across, down] = MeasureSquare(ReadPpm(entry.path()));
      const std::string stem = entry.path().stem().string();
      if (std::stoi(stem.substr(stem.rfind('-') + 1)) == 1) {  // page-1, page-01, ...
        EXPECT_NEAR(across, 100.0L, 0.5L);
        EXPECT_NEAR(down, 100.0L, 0.5L);
      } else {
        EXPECT_EQ(across, 0);
        EXPECT_EQ(down, 0);
      }
      fs::remove(entry.path());
      ++measured;
    }
    EXPECT_EQ(measured, pages);
  }
}

TEST_F(PdfPagesTest, PagesAreLabelledWithTheirPlace) {
  const templates::DishTemplateInput metre2{
      .frequencyGhz = 1.296L, .diameterM = 1.2L, .focalM = 0.54L, .depthMm = 166.7L, .stepMm = 30};
  const fs::path pdf = dir / "dish.pdf";
  ASSERT_EQ(templates::WriteTemplate(pdf.string(), templates::DishTemplate(metre2), Paper::A4), "");
  const std::string text = OutputOf("pdftotext -layout '" + pdf.string() + "' -");
  for (const char* label :
       {"page 1 of 4", "page 4 of 4", "rib, row 1, column 1", "rib, row 1, column 4",
        "How the pages go together", "Before cutting, measure this square", "dish rib template"}) {
    EXPECT_NE(text.find(label), std::string::npos) << label;
  }
  // The font asked for, found on the machine and embedded, not a stand-in.
  const std::string fonts = OutputOf("pdffonts '" + pdf.string() + "'");
  EXPECT_NE(fonts.find("DejaVuSans "), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("DejaVuSans-Bold "), std::string::npos) << fonts;
}

// The page as printed agrees with its description: rendered at 100 dpi, every pixel inside
// the calibration square (1 mm in from its outline) is the square's tint, but where the
// square's own words lie; so nothing of a part, no line and no label, runs over it.
TEST_F(PdfPagesTest, RenderedSquareHoldsOnlyItsOwnWords) {
  const templates::DishTemplateInput hub{.frequencyGhz = 10.368L,
                                         .diameterM = 0.6L,
                                         .focalM = 0.3L,
                                         .depthMm = 75,
                                         .stepMm = 15,
                                         .hubDiameterM = 0.1L,
                                         .ribs = 8};
  const templates::DishTemplateInput metre2{
      .frequencyGhz = 10.368L, .diameterM = 1.2L, .focalM = 0.54L, .depthMm = 166.7L, .stepMm = 30};
  templates::HornTemplateInput horn;  // 10.368 GHz scaled, in mm
  horn.frequencyGhz = 10.368L;
  horn.angleDeg = 30;
  horn.diameterAMm = 20.53L;
  horn.lengthAMm = 23.13L;
  horn.diameterBMm = 37.59L;
  horn.lengthBMm = 39.33L;
  horn.probeLengthMm = 6.65L;
  horn.probePositionMm = 10.12L;
  struct Case {
    const char* name;
    templates::Template plan;
  };
  const Case cases[] = {
      {"0.6 m dish with a hub and 8 ribs", templates::DishTemplate(hub)},
      {"1.2 m dish", templates::DishTemplate(metre2)},
      {"10.368 GHz horn", templates::HornTemplate(horn)},
  };
  constexpr int kDpi = 100;
  const long double mmPerPixel = 25.4L / kDpi;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path pdf = dir / "square.pdf";
    fs::remove(pdf);
    ASSERT_EQ(templates::WriteTemplate(pdf.string(), c.plan, Paper::A4), "");
    const auto sheets = templates::PrintedPages(c.plan, Paper::A4);
    OutputOf("pdftoppm -r " + std::to_string(kDpi) + " '" + pdf.string() + "' '" +
             (dir / "square").string() + "'");
    for (std::size_t p = 0; p < sheets.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      // The square and its words, as the furniture layer draws them: on the first page only.
      const templates::Layer& furniture = sheets[p].layers.front();
      templates::Box square{};
      for (const auto& shape : furniture.drawing->shapes) {
        if (const auto* rect = std::get_if<templates::Rect>(&shape);
            rect != nullptr && rect->id == "calibration-square") {
          square = rect->box;
        }
      }
      if (p > 0) {
        EXPECT_EQ(square.Width(), 0);
        continue;
      }
      ASSERT_GT(square.Width(), 99);
      std::vector<templates::Box> words;
      for (const auto& shape : furniture.drawing->shapes) {
        const auto* text = std::get_if<templates::Text>(&shape);
        if (text == nullptr) continue;
        const templates::Box b = templates::BoundsOf(shape);
        if (b.Overlaps(square)) words.push_back(b.Grown(0.6L));
      }
      ASSERT_FALSE(words.empty());
      char name[32];
      std::snprintf(name, sizeof name, "square-%0*zu.ppm", sheets.size() >= 10 ? 2 : 1, p + 1);
      const Image image = ReadPpm(dir / name);
      ASSERT_GT(image.width, 0) << name;
      int foreign = 0, inWords = 0;
      const templates::Box inside = square.Grown(-1);
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          const long double mx = (x + 0.5L) * mmPerPixel, my = (y + 0.5L) * mmPerPixel;
          if (mx < inside.left || mx > inside.right || my < inside.top || my > inside.bottom) {
            continue;
          }
          const bool word = std::any_of(words.begin(), words.end(), [&](const templates::Box& w) {
            return mx >= w.left && mx <= w.right && my >= w.top && my <= w.bottom;
          });
          if (image.Tint(x, y)) continue;
          if (word) {
            ++inWords;
          } else if (++foreign == 1) {
            ADD_FAILURE() << "ink at " << static_cast<double>(mx) << ", " << static_cast<double>(my)
                          << " mm";
          }
        }
      }
      EXPECT_EQ(foreign, 0);
      EXPECT_GT(inWords, 0);  // the words are there, rendered
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() == ".ppm") fs::remove(entry.path());
    }
  }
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
          .find(".pdf, .svg or .dxf"),
      std::string::npos);
}

// A long PDF tells its progress on a terminal, page by page over one line, and says
// nothing into a pipe or a file, nor for a short one.
TEST(TemplateProgress, OnlyOnATerminalAndOnlyForManyPages) {
  int master = -1, terminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  EXPECT_FALSE(templates::ProgressOn(pipeEnds[1], 500));
  EXPECT_FALSE(templates::ProgressOn(terminal, 20));
  const auto progress = templates::ProgressOn(terminal, 21);
  ASSERT_TRUE(progress);
  for (int page = 1; page <= 21; ++page) progress(page, 21);
  close(terminal);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  close(master);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  EXPECT_NE(said.find("\rtarvone: template page 1 of 21"), std::string::npos) << said;
  EXPECT_NE(said.find("\rtarvone: template page 21 of 21"), std::string::npos) << said;
  // one line in all: the end of the line comes once, after the last page
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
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
