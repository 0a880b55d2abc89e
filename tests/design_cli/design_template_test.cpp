// --template on the dish and horn subcommands, through the real executable: the pages a
// printer gets (pdfinfo), the horn's patterns in the SVG, and every refusal leaving
// nothing behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "design_cli/run_tarvone.h"
#include "support/command_output.h"

namespace tarvone::testing {
namespace {

using TemplateCommandTest = ScratchFolderTest;

const std::vector<std::string> kMetre2 = {"dish", "--frequency", "1.296", "--diameter",
                                          "1.2",  "--fd",        "0.45"};
const std::vector<std::string> kHorn = {"horn", "--frequency", "1.296", "--scaled"};

// Page counts by the layout rule: 10 mm margins, the band of the calibration block (112.2
// mm high, 113 mm wide) along the bottom or the right and 4 mm clear of the area, tiles
// overlapping by 10 mm, the title block in the band where it fits, else on the first tile
// where the tile has room for it, else on a first page of its own; the frame with fewer
// pages. A dish's rib is about R + 24 by d + 45 mm (R the
// rim radius, d the depth); the step is the default, D / 0.04.
TEST_F(TemplateCommandTest, PdfPagesFollowTheLayoutRule) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int pages;
    const char* size;  // pdfinfo's first page size, points
  };
  const Case cases[] = {
      // 626 x 215 mm on A4: portrait (190 x 277 mm inside the margins) 1 + (626 - 190) /
      // 180 -> 4 tiles in one row; landscape (277 x 190) 3 x 2. The square and the title go
      // on the first tile, right of the axis.
      {"1.2 m F/D 0.45, A4 by default", kMetre2, 4, "595.276 x 841.89"},
      // A3 portrait (277 x 400 mm) with the rib turned (215 x 626): 1 x 2
      {"1.2 m F/D 0.45, A3", With(kMetre2, {"--paper", "a3"}), 2, "841.89 x 1190.55"},
      // letter portrait (195.9 x 259.4 mm): 1 + (626 - 195.9) / 185.9 -> 4 x 1
      {"1.2 m F/D 0.45, letter", With(kMetre2, {"--paper", "letter"}), 4, "612 x 792"},
      // 1526 x 460 mm: portrait 9 x 2 tiles, of which the 6 above the curve near the
      // vertex hold only the axis and the rim line, and are not printed
      {"3 m F/D 0.45, A4",
       {"dish", "--frequency", "1.296", "--diameter", "3", "--fd", "0.45"},
       12,
       "595.276 x 841.89"},
      // 324 x 126 mm turned fits A3's portrait area (277 x 400 mm) beside the square
      {"0.6 m F/D 0.45, A3",
       {"dish", "--band", "3cm", "--diameter", "0.6", "--fd", "0.45", "--paper", "a3"},
       1,
       "841.89 x 1190.55"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string at -O2
    std::string name = std::to_string(&c - cases);
    name += ".pdf";
    const RunResult run = Run(With(c.args, {"--template", name}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out, "");  // the design's report as ever
    EXPECT_EQ(run.err, "");  // no progress, even for 33 pages: standard error is no terminal
    const std::string info = OutputOf("pdfinfo '" + folder_ + "/" + name + "'");
    EXPECT_NE(info.find("Pages:           " + std::to_string(c.pages) + "\n"), std::string::npos)
        << info;
    EXPECT_NE(info.find(std::string("Page size:       ") + c.size + " pts"), std::string::npos)
        << info;
  }
}

TEST_F(TemplateCommandTest, HornPatternsCarryTheirMeasures) {
  struct Case {
    const char* name;
    std::vector<std::string> more;
    std::vector<const char*> words;
  };
  const Case cases[] = {
      {"scaled at 1.296 GHz",
       {},
       {"radii 164.2 mm and 300.7 mm, angle 180.0 deg", "axial length 118.2 mm",
        "seam allowance 5.0 mm", "81.0 mm from the end cap", "circumference 944.7 mm"}},
      // the mean diameter: inside + 1 mm; (d / 2) / sin 30 grows by 1 mm
      {"1 mm sheet, 8 mm seam",
       {"--sheet", "1", "--seam", "8"},
       {"radii 165.2 mm and 301.7 mm", "seam allowance 8.0 mm", "at the mean diameter",
        "circumference 519.1 mm", "(diameter 165.2 mm)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = std::to_string(&c - cases);
    name += ".svg";
    const RunResult run = Run(With(With(kHorn, {"--template", name}), c.more));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadWholeFile(folder_ + "/" + name);
    EXPECT_NE(svg.find("width=\""), std::string::npos);
    EXPECT_NE(svg.find("id=\"calibration-square\""), std::string::npos);
    for (const char* word : c.words) EXPECT_NE(svg.find(word), std::string::npos) << word;
  }
}

// --units in reaches the template: 600 mm is 23 5/8 in, 166.7 mm 6 9/16 in.
// --rectangles dimensions: the cylinders sketched with their measures in the title block on
// the first page; of the 1296 MHz horn only the taper's sector is printed at 1:1, turned
// (320 x 601 mm) over 2 x 3 portrait tiles, the title block with the sketches and the
// square on a first page of their own: 7 pages, not 17.
TEST_F(TemplateCommandTest, CylindersAsDimensionedSketches) {
  const RunResult run =
      Run(With(kHorn, {"--template", "sketch.pdf", "--rectangles", "dimensions"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string pdf = "'" + folder_ + "/sketch.pdf'";
  EXPECT_NE(OutputOf("pdfinfo " + pdf).find("Pages:           7\n"), std::string::npos);
  const std::string first = OutputOf("pdftotext -f 1 -l 1 -layout " + pdf + " -");
  for (const char* words :
       {"Cylinder B (wide section): mark out a rectangle", "944.7 mm around", "314.6 mm long",
        "516.0 mm around", "81.0 mm from the end cap end", "100 mm x 100 mm"}) {
    EXPECT_NE(first.find(words), std::string::npos) << words;
  }
}

TEST_F(TemplateCommandTest, UnitsInchesReachTheTemplate) {
  const RunResult run = Run(With(kMetre2, {"--units", "in", "--template", "rib.svg"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string svg = ReadWholeFile(folder_ + "/rib.svg");
  EXPECT_NE(svg.find("x 600 (23 5/8)  h 166.7 (6 9/16)"), std::string::npos);
  EXPECT_NE(svg.find(">3 in<"), std::string::npos);
}

TEST_F(TemplateCommandTest, DishSvgHasTheCurveAndTheHub) {
  const RunResult run =
      Run(With(kMetre2, {"--hub", "0.1", "--ribs", "8", "--template", "rib.svg"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string svg = ReadWholeFile(folder_ + "/rib.svg");
  for (const char* word :
       {"id=\"profile-curve\"", "id=\"hub-disc\"", "id=\"calibration-square\"",
        // 2 pi 600 / 8 and 2 pi 50 / 8
        "8 ribs, 471.2 mm apart at the rim", "rib spacing on the hub 39.3 mm", "x 600  h 166.7"}) {
    EXPECT_NE(svg.find(word), std::string::npos) << word;
  }
}

TEST_F(TemplateCommandTest, RefusalsWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    const char* names;  // what the message names
  };
  const Case cases[] = {
      {With(kMetre2, {"--template", "rib.png"}), "--template rib.png must end in .pdf"},
      {With(kMetre2, {"--template", ""}), "--template needs a file name"},
      {With(kMetre2, {"--paper", "a4"}), "--paper needs --template"},
      {With(kMetre2, {"--template", "r.pdf", "--paper", "b5"}), "--paper \"b5\""},
      {With(kMetre2, {"--template", "r.svg", "--paper", "a3"}), "an SVG is one sheet"},
      {With(kHorn, {"--seam", "5"}), "--seam needs --template"},
      {With(kHorn, {"--template", "h.pdf", "--seam", "-1"}), "--seam -1 mm is outside 0 to 50"},
      {With(kHorn, {"--template", "h.pdf", "--sheet", "11"}), "--sheet 11 mm is outside 0 to 10"},
      {With(kHorn, {"--template", "h.pdf", "--sheet", "x"}), "--sheet"},
      {With(kHorn, {"--rectangles", "dimensions"}), "--rectangles needs --template"},
      {With(kHorn, {"--template", "h.pdf", "--rectangles", "sketch"}),
       "--rectangles \"sketch\" is not one of 1:1, dimensions"},
      {With(kHorn, {"--template", "h.svg", "--rectangles", "dimensions"}),
       "--rectangles dimensions is for a PDF template"},
      {With(kMetre2, {"--template", "r.dxf", "--paper", "a4"}), "a DXF has no pages"},
      {With(kHorn, {"--template", "h.pdf", "--output", "h.pdf"}), "is also the --output file"},
      // the template's options belong to dish and horn only
      {{"mesh", "--band", "23cm", "--wire", "1.54", "--spacing", "23.1", "--template", "m.pdf"},
       "--template"},
      // 100 m across: thousands of A4 pages
      {{"dish", "--frequency", "1.296", "--diameter", "100", "--fd", "0.45", "--template",
        "big.pdf"},
       "more than 500; write an SVG"},
  };
  for (const Case& c : cases) ExpectRefused(c.args, c.names);
}

TEST_F(TemplateCommandTest, AnExistingFileIsKept) {
  std::ofstream(folder_ + "/rib.pdf") << "a builder's own file";
  std::ofstream(folder_ + "/report.txt") << "kept too";
  for (const auto& args : {With(kMetre2, {"--template", "rib.pdf"}),
                           With(kMetre2, {"--template", "new.pdf", "--output", "report.txt"})}) {
    const RunResult run = Run(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("exists; it is never replaced"), std::string::npos) << run.err;
    EXPECT_EQ(DirectoryEntries(folder_), (std::vector<std::string>{"report.txt", "rib.pdf"}));
  }
  EXPECT_EQ(ReadWholeFile(folder_ + "/rib.pdf"), "a builder's own file");
  EXPECT_EQ(ReadWholeFile(folder_ + "/report.txt"), "kept too");
}

TEST_F(TemplateCommandTest, AWriteErrorLeavesNoPartFile) {
  // The report goes to standard output; the PDF (some 48 kB) passes the 20 kB limit.
  const RunResult run = Run(With(kMetre2, {"--template", "rib.pdf"}), 20000);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write rib.pdf"), std::string::npos) << run.err;
  EXPECT_EQ(DirectoryEntries(folder_), std::vector<std::string>{});
}

}  // namespace
}  // namespace tarvone::testing
