#include "template/horn_template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "design/horn_design.h"
#include "support/headless_fixture.h"
#include "template/svg/svg_writer.h"
#include "template/svg_reading.h"

namespace tarvone::testing {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// The horn as the design computes it, scaled or by the formula method for F/D fd.
class HornTemplateTest : public HeadlessTest {
 protected:
  templates::HornTemplateInput Computed(long double ghz, bool scaled, long double fd,
                                        long double sheet = 0, long double seam = 5) {
    HornInputs inputs{ghz, std::nullopt};
    if (!scaled) inputs.formulaFdRatio = fd;
    const auto designed = DesignHorn(inputs);
    EXPECT_TRUE(std::holds_alternative<HornDesign>(designed));
    return templates::HornTemplateInputOf(std::get<HornDesign>(designed), sheet, seam);
  }
};

struct Sector {
  std::set<long double> radii;
  long double sweepDeg = 0;
  long double centreX = 0, centreY = 0;
};

// The sector path: outer arc from its start, a straight edge inwards, the inner arc back,
// closed. The centre lies on the straight edge, extended by the radii's ratio.
Sector ReadSector(const std::string& svg) {
  const auto commands = PathCommands(Attribute(ElementWithId(svg, "taper-sector"), "d"));
  Sector s;
  std::vector<std::pair<long double, long double>> outer;
  long double outerRadius = 0;
  std::pair<long double, long double> inner{};
  bool innerSeen = false;
  for (const auto& c : commands) {
    if (c.letter == 'A') {
      s.radii.insert(std::round(c.numbers[0] * 1000) / 1000);
      if (!innerSeen) {
        outerRadius = c.numbers[0];
        outer.push_back({c.numbers[5], c.numbers[6]});
      }
    } else if (c.letter == 'L' && !outer.empty() && !innerSeen && outer.size() > 1) {
      inner = {c.numbers[0], c.numbers[1]};
      innerSeen = true;
    } else if (c.letter == 'M') {
      outer.push_back({c.numbers[0], c.numbers[1]});
    }
  }
  const long double innerRadius = *s.radii.begin();
  const auto edge = outer.back();
  const long double k = outerRadius / (outerRadius - innerRadius);
  s.centreX = edge.first + (inner.first - edge.first) * k;
  s.centreY = edge.second + (inner.second - edge.second) * k;
  for (std::size_t i = 1; i < outer.size(); ++i) {
    const long double ax = outer[i - 1].first - s.centreX, ay = outer[i - 1].second - s.centreY;
    const long double bx = outer[i].first - s.centreX, by = outer[i].second - s.centreY;
    s.sweepDeg += std::atan2(ax * by - ay * bx, ax * bx + ay * by) * 180 / kPi;
  }
  return s;
}

TEST_F(HornTemplateTest, TaperSectorMatchesTheUnrolledCone) {
  struct Case {
    const char* name;
    bool scaled;
    long double fd;
    long double sheet;
    long double inner, outer, angle, axial;  // mm and degrees
  };
  const Case cases[] = {
      // 1.296 GHz scaled: diameters A 164.2 and B 300.7 mm, wall 30 degrees to the axis
      {"scaled", true, 0.55L, 0, 164.2L, 300.7L, 180.0L, 118.2L},
      // a 1 mm sheet: both radii grow by (1/2) / sin 30 = 1 mm, the angle stays
      {"scaled, 1 mm sheet", true, 0.55L, 1, 165.2L, 301.7L, 180.0L, 118.2L},
      // formula method at F/D 0.55: wall 34.51 degrees, diameter B 1.2925 wavelengths
      // (299.0 mm): radii 82.1 / 0.5665 and 149.5 / 0.5665, angle 360 x 0.5665
      {"formula F/D 0.55", false, 0.55L, 0, 145.0L, 263.9L, 203.9L, 98.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto horn = Computed(1.296L, c.scaled, c.fd, c.sheet);
    const auto taper = templates::TaperOf(horn);
    EXPECT_NEAR(taper.innerRadius, c.inner, 0.05L);
    EXPECT_NEAR(taper.outerRadius, c.outer, 0.05L);
    EXPECT_NEAR(taper.angleDeg, c.angle, 0.05L);
    EXPECT_NEAR(taper.axialLength, c.axial, 0.05L);
    const std::string svg =
        templates::SvgDocument(templates::CutterSheet(templates::HornTemplate(horn)));
    const Sector sector = ReadSector(svg);
    ASSERT_EQ(sector.radii.size(), 2u);
    EXPECT_NEAR(*sector.radii.begin(), c.inner, 0.05L);
    EXPECT_NEAR(*sector.radii.rbegin(), c.outer, 0.05L);
    EXPECT_NEAR(std::fabs(sector.sweepDeg), c.angle, 0.05L);
  }
}

TEST_F(HornTemplateTest, CylindersAreLengthByCircumference) {
  struct Case {
    const char* id;
    long double sheet;
    long double width, height;  // circumference and length, mm
  };
  const Case cases[] = {
      // pi x 300.7 by length B 314.6; pi x 164.2 by length A 185.1
      {"cylinder-b", 0, 944.7L, 314.6L},
      {"cylinder-a", 0, 516.0L, 185.1L},
      // at the mean diameter: pi x (164.24 + 1.0)
      {"cylinder-a", 1, 519.1L, 185.1L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " sheet " + std::to_string(static_cast<int>(c.sheet)));
    const std::string svg = templates::SvgDocument(
        templates::CutterSheet(templates::HornTemplate(Computed(1.296L, true, 0.55L, c.sheet))));
    const std::string rect = ElementWithId(svg, c.id);
    EXPECT_NEAR(NumberAttribute(rect, "width"), c.width, 0.05L);
    EXPECT_NEAR(NumberAttribute(rect, "height"), c.height, 0.05L);
    // The seam allowance: 5 mm beyond the right side, the whole length.
    const auto seam = PathCommands(Attribute(ElementWithId(svg, std::string(c.id) + "-seam"), "d"));
    ASSERT_EQ(seam.size(), 4u);
    const long double right = NumberAttribute(rect, "x") + NumberAttribute(rect, "width");
    EXPECT_NEAR(seam[1].numbers[0] - right, 5, 1e-3L);
    EXPECT_NEAR(seam[2].numbers[1] - seam[1].numbers[1], c.height, 0.05L);
  }
}

TEST_F(HornTemplateTest, SeamAllowanceFollowsTheOption) {
  const std::string svg = templates::SvgDocument(
      templates::CutterSheet(templates::HornTemplate(Computed(1.296L, true, 0.55L, 0, 8))));
  const std::string rect = ElementWithId(svg, "cylinder-b");
  const auto seam = PathCommands(Attribute(ElementWithId(svg, "cylinder-b-seam"), "d"));
  ASSERT_EQ(seam.size(), 4u);
  EXPECT_NEAR(seam[1].numbers[0] - NumberAttribute(rect, "x") - NumberAttribute(rect, "width"), 8,
              1e-3L);
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
  EXPECT_NE(ElementWithId(svg, "taper-seam"), "");
  // --seam 0: no allowance drawn, and the labels say so.
  const std::string none = templates::SvgDocument(
      templates::CutterSheet(templates::HornTemplate(Computed(1.296L, true, 0.55L, 0, 0))));
  for (const char* id : {"taper-seam", "cylinder-a-seam", "cylinder-b-seam"}) {
    EXPECT_EQ(ElementWithId(none, id), "") << id;
  }
  EXPECT_NE(none.find("no seam allowance"), std::string::npos);
}

// The probe hole on cylinder A: 81.0 mm (0.35 wavelengths) from the end cap, which is
// the rectangle's bottom side, half way round from the seam.
TEST_F(HornTemplateTest, ProbeHoleSitsAtItsDistanceFromTheEndCap) {
  const std::string svg = templates::SvgDocument(
      templates::CutterSheet(templates::HornTemplate(Computed(1.296L, true, 0.55L))));
  const std::string rect = ElementWithId(svg, "cylinder-a");
  const auto hole = PathCommands(Attribute(ElementWithId(svg, "probe-hole"), "d"));
  ASSERT_GE(hole.size(), 2u);
  ASSERT_EQ(hole[2].letter, 'A');
  const long double radius = hole[2].numbers[0];
  const long double cx = hole[0].numbers[0] - radius, cy = hole[0].numbers[1];
  const long double bottom = NumberAttribute(rect, "y") + NumberAttribute(rect, "height");
  EXPECT_NEAR(bottom - cy, 81.0L, 0.05L);
  EXPECT_NEAR(cx - NumberAttribute(rect, "x"), NumberAttribute(rect, "width") / 2, 1e-3L);
  EXPECT_NE(svg.find("81.0 mm from the end cap"), std::string::npos);
}

}  // namespace
}  // namespace tarvone::testing
