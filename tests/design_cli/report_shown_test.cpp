// A report's text read back into its parts for the design page: a feed's kind of text
// (lines, a table of numbers, a captioned table with a name in its first column) and a
// noise report's kind (figures under headings), in a small fixture of each; and a report's
// prose as the page shows it.
#include "design_cli/report_shown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_cli/design_report.h"

namespace tarvone {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(ShownOfTextTest, ReadsLinesTablesAndFiguresAsTheTextLaysThemOut) {
  const ShownReport shown = ShownOfText(
      "Feed cos:2: power pattern cos^2(theta) to 90 degrees\n"
      "Note: nothing behind the feed\n"
      "Best F/D for this feed 0.385, spillover x taper there 0.829\n"
      "\n"
      "   F/D  rim deg  edge dB\n"
      " 0.300    79.61   -14.88\n"
      " 0.350    71.08     -inf\n"
      "\n"
      "Feeds on this dish, best G/T first\n"
      "  model        G/T dB/K\n"
      "  w2imu           13.65\n"
      "\r\n"
      "The dish\r\n"
      "  Gain                        29.60 dBi\r\n"
      "  F/D                         0.400\r\n"
      "  Efficiency from             default, the screens' 55 %\r\n");
  ASSERT_EQ(shown.groups.size(), 2u);
  EXPECT_EQ(shown.groups[0].heading, "Feed cos:2: power pattern cos^2(theta) to 90 degrees");
  EXPECT_EQ(shown.groups[0].notes, std::vector<std::string>{"nothing behind the feed"});
  EXPECT_EQ(
      shown.groups[0].lines,
      std::vector<std::string>{"Best F/D for this feed 0.385, spillover x taper there 0.829"});
  EXPECT_TRUE(shown.groups[0].figures.empty());
  EXPECT_EQ(shown.groups[1].heading, "The dish");
  ASSERT_EQ(shown.groups[1].figures.size(), 2u);
  EXPECT_EQ(shown.groups[1].figures[0].name, "Gain");
  EXPECT_EQ(shown.groups[1].figures[0].value, "29.60");
  EXPECT_EQ(shown.groups[1].figures[0].unit, "dBi");
  EXPECT_EQ(shown.groups[1].figures[1].unit, "");
  // A value that is no number is a line as it stands.
  EXPECT_EQ(shown.groups[1].lines,
            std::vector<std::string>{"Efficiency from             default, the screens' 55 %"});

  ASSERT_EQ(shown.tables.size(), 2u);
  EXPECT_EQ(shown.tables[0].caption, "");
  EXPECT_EQ(shown.tables[0].columns, (std::vector<std::string>{"F/D", "rim deg", "edge dB"}));
  EXPECT_EQ(shown.tables[0].rows, (Rows{{"0.300", "79.61", "-14.88"}, {"0.350", "71.08", "-inf"}}));
  EXPECT_EQ(shown.tables[1].caption, "Feeds on this dish, best G/T first");
  EXPECT_EQ(shown.tables[1].columns, (std::vector<std::string>{"model", "G/T dB/K"}));
  EXPECT_EQ(shown.tables[1].rows, (Rows{{"w2imu", "13.65"}}));
}

// A section of prose (what the horn's measures are taken from) is broken over lines to fit
// the text's width; the page gets it as one paragraph, not a paragraph a line.
TEST(ShownOfReportTest, AProseSectionIsOneParagraph) {
  DesignReport report;
  report.design = "horn";
  report.sections.push_back(ReportSection{
      "Diameters B and A are inside diameters; lengths B and A are those of the two\r\n"
      "cylinders, the taper between them apart.",
      true,
      {}});
  const ShownReport shown = ShownOf(report, false);
  ASSERT_EQ(shown.groups.size(), 1u);
  EXPECT_EQ(shown.groups[0].lines,
            std::vector<std::string>{"Diameters B and A are inside diameters; lengths B and A "
                                     "are those of the two cylinders, the taper between them "
                                     "apart."});
}

}  // namespace
}  // namespace tarvone
