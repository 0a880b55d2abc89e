/*
 * Shows a feed's efficiency in two settings: as one group inside a dish's report, and as a
 * stand-alone table over F/D followed by the pattern over angle. The stand-alone report is
 * rendered from one finished structure by a text, a JSON or a CSV writer, and the sampled pattern
 * rows must already be in it. The writers do little beyond the product of spillover, taper and
 * blockage and the beamwidth of the best exponent. Text is rounded for reading, while JSON and CSV
 * carry the figures unrounded by this code.
 */
#include "design_cli/feed_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "design_cli/report_output.h"
#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

using Json = nlohmann::ordered_json;

// Radians in one degree: multiply to get radians, divide to get degrees.
constexpr Extended kDegree = kPiExtended / 180;
constexpr Extended kPatternStepDeg = 5;

// Ratios to three places and dB to two, as the figures builders compare are given.
void AddBudget(ReportSection& s, const EfficiencyBudget& b, Extended shadowM) {
  s.AddFixed("rim_half_angle", QuantityUnit::Degree, b.rimAngleDeg, "Rim half-angle", 2);
  s.AddFixed("spillover", QuantityUnit::None, b.spillover, "Spillover", 3);
  s.AddFixed("taper", QuantityUnit::None, b.taper, "Taper (illumination)", 3);
  s.AddFixed("spillover_taper", QuantityUnit::None, b.spilloverTaper, "Spillover x taper", 3);
  s.AddFixed("shadow_diameter", QuantityUnit::Metre, shadowM, "Shadow diameter", 3);
  s.AddFixed("blockage", QuantityUnit::None, b.blockage, "Blockage", 3);
  s.AddFixed("surface", QuantityUnit::None, b.surface, "Surface (Ruze)", 3);
  s.AddFixed("total", QuantityUnit::None, b.total, "Total efficiency", 3);
  s.AddFixed("gain", QuantityUnit::DecibelIsotropic, b.gainDbi, "Gain with this feed", 2);
  s.AddFixed("gain_at_55_percent", QuantityUnit::DecibelIsotropic, b.gain55Dbi,
             "Gain at 55% efficiency", 2);
  s.AddFixed("edge_taper", QuantityUnit::Decibel, b.edgeTaperDb, "Feed's taper at rim", 2);
  s.AddFixed("edge_taper_with_space", QuantityUnit::Decibel, b.edgeTaperWithSpaceDb,
             "With space loss", 2);
}

// The width is that of the whole column, with the blanks before the number included, and must
// match the heading line above the table.
std::string Cell(Extended value, int width, int decimals) {
  return FixedText(value, width, decimals, Ties::AwayFromZero);
}

// JSON has no form for infinity or NaN, so such a level becomes null and the key stays in place.
Json NumberOrNull(Extended value) {
  if (!IsFinite(value)) return nullptr;
  return static_cast<double>(value);
}

// A value that isn't finite leaves its cell empty, which keeps the later columns in their places.
std::string CsvNumber(Extended value) {
  return IsFinite(value) ? ExactNumberText(value) : "";
}

// What counts a shadow, for the feed at hand: a can's and the W2IMU horn's are their own.
std::string NoShadowLine(const std::string& model) {
  const std::string start = "No shadow counted: give the dish's --diameter";
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  if (model.rfind("can:", 0) == 0)
    return start + " for the can's own, or --blockage too for another";
  if (model == "w2imu") {
    return start + " and --frequency for the horn's own, or --blockage too for another";
  }
  return start + " and --blockage, the diameter of the feed's shadow";
}

std::string FeedText(const FeedTableReport& report) {
  const FeedTable& t = report.table;
  std::string out = "Feed " + report.model + ": " + t.feed.description + "\n";
  for (const std::string& note : t.feed.notes) out += "Note: " + note + "\n";
  // A shadow of zero means none is counted, and the line then tells which options would supply one
  // for this model.
  if (t.shadowM > 0) {
    out += "Shadow " + FixedText(t.shadowM, 0, 3, Ties::AwayFromZero) + " m (" + t.shadowSource +
           ")\n";
  } else {
    out += NoShadowLine(report.model) + "\n";
  }
  out += "Best F/D for this feed " + FixedText(t.bestFd.value, 0, 3, Ties::AwayFromZero) +
         ", spillover x taper there " + FixedText(t.bestFd.efficiency, 0, 3, Ties::AwayFromZero) +
         "\n";
  // The F/D is taken from the first row, so the best exponent belongs in the report only when the
  // table has that single row. With several rows the line would name just the first of them.
  if (report.bestExponent) {
    out += "Best N of cos^N at F/D " + FixedText(t.rows.front().fdRatio, 0, 3, Ties::AwayFromZero) +
           ": " + FixedText(report.bestExponent->value, 0, 2, Ties::AwayFromZero) +
           " (-10 dB beamwidth " +
           FixedText(BeamwidthForExponent(report.bestExponent->value), 0, 1, Ties::AwayFromZero) +
           " deg), spillover x taper " +
           FixedText(report.bestExponent->efficiency, 0, 3, Ties::AwayFromZero) + "\n";
  }
  out += "\n   F/D  rim deg  spillover  taper  blockage  product  edge dB  with space dB\n";
  for (const FeedTableRow& row : t.rows) {
    const EfficiencyBudget& b = row.budget;
    // The widths 6, 9, 11, 7, 10, 9, 9 and 15 are those of the heading's columns, so a changed
    // heading needs its width changed here too. The product leaves out the surface loss, unlike
    // the total in the dish's report: 0.75 for spillover x taper and 0.98 for blockage give 0.735.
    out += Cell(row.fdRatio, 6, 3) + Cell(b.rimAngleDeg, 9, 2) + Cell(b.spillover, 11, 3) +
           Cell(b.taper, 7, 3) + Cell(b.blockage, 10, 3) +
           Cell(b.spilloverTaper * b.blockage, 9, 3) + Cell(b.edgeTaperDb, 9, 2) +
           Cell(b.edgeTaperWithSpaceDb, 15, 2) + "\n";
  }
  out += "\nPattern, relative level in dB\n angle deg  E-plane dB  H-plane dB\n";
  for (const FeedPatternRow& row : report.pattern) {
    out += Cell(row.angleDeg, 10, 1) + Cell(row.eDb, 12, 2) + Cell(row.hDb, 12, 2) + "\n";
  }
  return out;
}

std::string FeedJson(const FeedTableReport& report) {
  const FeedTable& t = report.table;
  Json json;
  json["program"] = "tarvone";
  json["version"] = TARVONE_VERSION;
  json["design"] = "feed";
  json["feed_model"] = report.model;
  json["feed_description"] = t.feed.description;
  json["notes"] = t.feed.notes;
  // An exponent that doesn't exist leaves its key out altogether, unlike a level that isn't
  // finite, which is written as null. The best_n keys below follow the same rule.
  if (t.feed.exponent) json["feed_exponent"] = static_cast<double>(*t.feed.exponent);
  json["shadow_diameter_m"] = static_cast<double>(t.shadowM);
  json["shadow_source"] = t.shadowSource;
  json["best_fd"] = static_cast<double>(t.bestFd.value);
  json["best_fd_efficiency"] = static_cast<double>(t.bestFd.efficiency);
  if (report.bestExponent) {
    json["best_n"] = static_cast<double>(report.bestExponent->value);
    json["best_n_beamwidth_deg"] =
        static_cast<double>(BeamwidthForExponent(report.bestExponent->value));
    json["best_n_efficiency"] = static_cast<double>(report.bestExponent->efficiency);
  }
  Json rows = Json::array();
  for (const FeedTableRow& row : t.rows) {
    const EfficiencyBudget& b = row.budget;
    rows.push_back({{"fd_ratio", static_cast<double>(row.fdRatio)},
                    {"rim_half_angle_deg", static_cast<double>(b.rimAngleDeg)},
                    {"spillover", static_cast<double>(b.spillover)},
                    {"taper", static_cast<double>(b.taper)},
                    {"blockage", static_cast<double>(b.blockage)},
                    {"product", static_cast<double>(b.spilloverTaper * b.blockage)},
                    {"edge_taper_db", NumberOrNull(b.edgeTaperDb)},
                    {"edge_taper_with_space_db", NumberOrNull(b.edgeTaperWithSpaceDb)}});
  }
  json["rows"] = rows;
  Json pattern = Json::array();
  for (const FeedPatternRow& row : report.pattern) {
    pattern.push_back({{"angle_deg", static_cast<double>(row.angleDeg)},
                       {"e_plane_db", NumberOrNull(row.eDb)},
                       {"h_plane_db", NumberOrNull(row.hDb)}});
  }
  json["pattern"] = pattern;
  return json.dump(2) + "\n";
}

// The F/D table, an empty line, the pattern table (RFC 4180 line ends).
std::string FeedCsv(const FeedTableReport& report) {
  std::string csv =
      "fd_ratio,rim_half_angle_deg,spillover,taper,blockage,product,edge_taper_db,"
      "edge_taper_with_space_db\r\n";
  for (const FeedTableRow& row : report.table.rows) {
    const EfficiencyBudget& b = row.budget;
    // The last column is written after the loop, since each value in it is followed by a comma and
    // the row must not end in one.
    for (const Extended value : {row.fdRatio, b.rimAngleDeg, b.spillover, b.taper, b.blockage,
                                 b.spilloverTaper * b.blockage, b.edgeTaperDb}) {
      csv += CsvNumber(value) + ",";
    }
    csv += CsvNumber(b.edgeTaperWithSpaceDb) + "\r\n";
  }
  // The first line end makes the empty line between the tables. A reader has to split there,
  // because the two tables have different columns.
  csv += "\r\nangle_deg,e_plane_db,h_plane_db\r\n";
  for (const FeedPatternRow& row : report.pattern) {
    csv += CsvNumber(row.angleDeg) + "," + CsvNumber(row.eDb) + "," + CsvNumber(row.hDb) + "\r\n";
  }
  return csv;
}

}  // namespace

std::vector<FeedPatternRow> FeedPatternRows(const FeedPattern& feed) {
  std::vector<FeedPatternRow> rows;
  const Extended end = feed.EndAngle() / kDegree;
  // Both planes are measured against this one on-axis field, so their levels can be compared with
  // each other.
  const Extended onAxis = feed.CoPolar(0);
  // The loop has no bound of its own and ends through the clamp below. A pattern that ends at 92
  // degrees gives 0, 5, ... 90 and then 92, as 95 is past the end.
  for (int i = 0;; ++i) {
    // Multiplying the index, rather than adding 5 each time, keeps rounding errors from piling up.
    Extended deg = i * kPatternStepDeg;
    // The small margin catches a step that falls on the end but differs by rounding: with an end a
    // hair above 90, the step at 90 becomes the end itself and no near-duplicate row follows.
    // Assigning the end exactly is also what lets the equality test below stop the loop.
    if (deg > end - 1e-9L) deg = end;
    Extended e = 0;
    Extended h = 0;
    feed.Planes(deg * kDegree, e, h);
    rows.push_back({deg, FieldLevelDb(e, onAxis), FieldLevelDb(h, onAxis)});
    if (deg == end) break;
  }
  return rows;
}

// The model and the descriptions go in twice, as keyed words and as a readable line. The exponent
// and best-N fields are present only when the design has them, so a reader of the group can't
// count on those keys.
ReportGroup EfficiencyGroup(const FeedBudgetDesign& design, const std::string& model) {
  const FeedBudgetResult& r = design.result;
  ReportGroup group;
  group.key = "efficiency";
  group.words = {{"feed_model", model},
                 {"feed_description", design.feed.description},
                 {"shadow_source", r.shadowSource}};
  group.lines.push_back("Feed " + model + ": " + design.feed.description);
  group.notes = design.feed.notes;
  ReportSection& s = group.section;
  s.heading = "Efficiency with this feed";
  if (design.feed.exponent) {
    s.AddFixed("feed_exponent", QuantityUnit::None, *design.feed.exponent, "Feed's N of cos^N", 2);
  }
  AddBudget(s, r.budget, r.shadowM);
  s.AddFixed("best_fd", QuantityUnit::None, r.bestFd.value, "Best F/D for this feed", 3);
  s.AddFixed("best_fd_efficiency", QuantityUnit::None, r.bestFd.efficiency,
             "Spillover x taper there", 3);
  if (r.bestExponent) {
    s.AddFixed("best_n", QuantityUnit::None, r.bestExponent->value, "Best N for this F/D", 2);
    s.AddFixed("best_n_beamwidth", QuantityUnit::Degree, r.bestExponentBeamwidthDeg,
               "Its -10 dB beamwidth", 1);
    s.AddFixed("best_n_efficiency", QuantityUnit::None, r.bestExponent->efficiency,
               "Spillover x taper there", 3);
  }
  return group;
}

// Text leaves the switch and shares the final return, which also serves a format value outside the
// listed ones.
std::string RenderFeedTable(const FeedTableReport& report, const OutputChoice& choice) {
  switch (choice.format) {
    case OutputFormat::Json:
      return FeedJson(report);
    case OutputFormat::Csv:
      return FeedCsv(report);
    case OutputFormat::Text:
      break;
  }
  return FeedText(report);
}

}  // namespace tarvone
