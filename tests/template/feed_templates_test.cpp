// The templates of the feeds builders make, at 1:1 where the builder measures them: the
// printed PDF rendered by pdftoppm at 300 dpi and its lines found in the pixels (the can's
// strip is the can's circumference long, the helix's wire climbs at its pitch); the patch's
// and the ground planes' sizes on the one-sheet SVG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <variant>

#include "feed_design/can_feed.h"
#include "feed_design/helix_feed.h"
#include "feed_design/patch_feed.h"
#include "support/command_output.h"
#include "template/can_template.h"
#include "template/helix_template.h"
#include "template/patch_template.h"
#include "template/sheet_layout.h"
#include "template/svg/svg_writer.h"
#include "template/svg_reading.h"
#include "template/template_output.h"

namespace tarvone::testing {
namespace {

namespace fs = std::filesystem;
using templates::Paper;
using templates::Point;

constexpr int kDpi = 300;
constexpr long double kPixelsPerMm = kDpi / 25.4L;
constexpr long double kPi = std::numbers::pi_v<long double>;

struct Grey {
  int width = 0, height = 0;
  std::string bytes;
  int At(int x, int y) const {
    return static_cast<unsigned char>(bytes[static_cast<std::size_t>(y) * width + x]);
  }
};

// One page of the template's PDF, rendered in grey.
class RenderedTemplate {
 public:
  explicit RenderedTemplate(const templates::Template& plan) : plan_(plan) {
    dir_ = fs::temp_directory_path() / ("tarvone-feed-template-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    std::string error;
    const std::string pdf =
        templates::TemplateBytes(plan, templates::TemplateFormat::Pdf, Paper::A4, 0, error);
    EXPECT_FALSE(pdf.empty()) << error;
    std::ofstream(dir_ / "t.pdf", std::ios::binary) << pdf;
  }
  ~RenderedTemplate() { fs::remove_all(dir_); }

  // The page that holds the part whole, rendered, and where the part's (0, 0) lies on it
  // in mm; none when the part is tiled.
  std::optional<std::pair<Grey, Point>> PageOf(int part) {
    const templates::PageLayout layout = templates::LayOut(plan_, Paper::A4);
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
      for (const templates::PlacedPart& placed : layout.pages[p].whole) {
        if (placed.part != part) continue;
        const std::string page = std::to_string(p + 1);
        OutputOf("pdftoppm -r " + std::to_string(kDpi) + " -gray -f " + page + " -l " + page +
                 " -singlefile '" + (dir_ / "t.pdf").string() + "' '" + (dir_ / "page").string() +
                 "'");
        return std::make_pair(ReadPgm(dir_ / "page.pgm"), placed.at);
      }
    }
    return std::nullopt;
  }

 private:
  static Grey ReadPgm(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int max = 0;
    Grey image;
    in >> magic >> image.width >> image.height >> max;
    in.get();
    image.bytes.resize(static_cast<std::size_t>(image.width) * image.height);
    in.read(image.bytes.data(), static_cast<std::streamsize>(image.bytes.size()));
    return image;
  }
  const templates::Template& plan_;
  fs::path dir_;
};

// The middle of the dark line crossing a row (or a column) within 1.5 mm of where the
// drawing puts it, in mm on the page; none when no line is there.
std::optional<long double> LineNear(const Grey& image, long double fixedMm, long double nearMm,
                                    bool alongRow) {
  const int fixed = static_cast<int>(std::lround(fixedMm * kPixelsPerMm));
  const int from = static_cast<int>((nearMm - 1.5L) * kPixelsPerMm);
  const int to = static_cast<int>((nearMm + 1.5L) * kPixelsPerMm);
  long double sum = 0, weight = 0;
  for (int i = from; i <= to; ++i) {
    const int grey = alongRow ? image.At(i, fixed) : image.At(fixed, i);
    if (grey > 128) continue;
    sum += (255 - grey) * (i + 0.5L);
    weight += 255 - grey;
  }
  if (weight == 0) return std::nullopt;
  return sum / weight / kPixelsPerMm;
}

const templates::Rect& RectWithId(const templates::Drawing& drawing, const std::string& id) {
  for (const templates::Shape& shape : drawing.shapes) {
    if (const auto* rect = std::get_if<templates::Rect>(&shape); rect && rect->id == id)
      return *rect;
  }
  static const templates::Rect kNone;
  ADD_FAILURE() << "no " << id;
  return kNone;
}

const templates::Path& PathWithId(const templates::Drawing& drawing, const std::string& id) {
  for (const templates::Shape& shape : drawing.shapes) {
    if (const auto* path = std::get_if<templates::Path>(&shape); path && path->id == id)
      return *path;
  }
  static const templates::Path kNone;
  ADD_FAILURE() << "no " << id;
  return kNone;
}

// The can at 5.76 GHz, 0.70 wavelengths across: 36.43 mm, so the strip is 114.46 mm round;
// the cut line 0.75 guide wavelengths (71.39 mm) above the back wall.
TEST(FeedTemplates, CanStripIsTheCircumferenceLongOnThePrintedPage) {
  const CanDesign can = std::get<CanDesign>(DesignCan({5.76L, std::nullopt, std::nullopt}));
  const templates::Template plan = templates::CanTemplate(
      templates::CanTemplateInputOf(can, *templates::ConnectorNamed("sma"), false));
  RenderedTemplate rendered(plan);
  const auto page = rendered.PageOf(0);
  ASSERT_TRUE(page);
  const Grey& image = page->first;
  const Point at = page->second;
  const templates::Box strip = RectWithId(plan.parts[0].drawing, "can-strip").box;
  const long double row = at.y + strip.top + 0.3L * strip.Height();
  const auto left = LineNear(image, row, at.x + strip.left, true);
  const auto right = LineNear(image, row, at.x + strip.right, true);
  ASSERT_TRUE(left && right);
  EXPECT_NEAR(*right - *left, kPi * 36.4306L, 0.5L);
  // Up from the back wall (the lower edge) to the cut line, beside the overlap.
  const long double column = at.x + strip.left + 0.95L * strip.Width();
  const auto wall = LineNear(image, column, at.y + strip.bottom, false);
  const auto cut = LineNear(image, column, at.y + strip.bottom - can.leastLengthMm, false);
  ASSERT_TRUE(wall && cut);
  EXPECT_NEAR(*wall - *cut, 71.39L, 0.5L);
}

// The helix at 2.4 GHz, 3 turns at 13 degrees: the second turn's line on the printed guide
// climbs at 13 degrees against the ground plane's edge.
TEST(FeedTemplates, HelixGuideHasThePitchOnThePrintedPage) {
  HelixInputs inputs;
  inputs.frequencyGhz = 2.4L;
  inputs.turns = 3;
  const HelixDesign helix = std::get<HelixDesign>(DesignHelix(inputs));
  const templates::Template plan = templates::HelixTemplate(templates::HelixTemplateInputOf(helix));
  RenderedTemplate rendered(plan);
  const auto page = rendered.PageOf(0);
  ASSERT_TRUE(page);
  const Grey& image = page->first;
  const Point at = page->second;
  const templates::Path& turn = PathWithId(plan.parts[0].drawing, "helix-turn-2");
  const Point to = std::get<templates::LineTo>(turn.pieces[0]).to;
  const auto yAt = [&](long double share) {
    const long double x = turn.start.x + share * (to.x - turn.start.x);
    const long double y = turn.start.y + share * (to.y - turn.start.y);
    return std::make_pair(at.x + x, LineNear(image, at.x + x, at.y + y, false));
  };
  const auto [x1, y1] = yAt(0.3L);
  const auto [x2, y2] = yAt(0.9L);
  ASSERT_TRUE(y1 && y2);
  const long double pitch = std::atan2(*y1 - *y2, x2 - x1) * 180 / kPi;
  EXPECT_NEAR(pitch, 13, 0.2L);
}

// The patch W x L and its ground plane (W + 6h by L + 6h) on the one sheet.
TEST(FeedTemplates, PatchAndGroundPlaneAtTheirSizes) {
  PatchInputs inputs;
  inputs.frequencyGhz = 1.296L;
  inputs.substrate = {SubstrateKind::Fr4, 4.4L, 1.6L};
  const PatchDesign patch = std::get<PatchDesign>(DesignPatch(inputs));
  ASSERT_TRUE(patch.feedFromEdgeMm);
  const std::string svg = templates::SvgDocument(
      templates::CutterSheet(templates::PatchTemplate(templates::PatchTemplateInputOf(patch))));
  const auto size = [&](const std::string& id) {
    const std::string rect = ElementWithId(svg, id);
    return std::make_pair(std::stold(Attribute(rect, "width")),
                          std::stold(Attribute(rect, "height")));
  };
  const auto [w, l] = size("patch");
  EXPECT_NEAR(w, 70.39L, 0.005L);
  EXPECT_NEAR(l, 54.90L, 0.005L);
  const auto [gw, gl] = size("patch-ground");
  EXPECT_NEAR(gw, 70.39L + 9.6L, 0.01L);
  EXPECT_NEAR(gl, 54.90L + 9.6L, 0.01L);
}

}  // namespace
}  // namespace tarvone::testing
