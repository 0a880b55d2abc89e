/*
 * Turns the results of the feed designers into report pieces and usage errors. A refusal is
 * matched by its input against the map of options the caller filled, so the message quotes what
 * was typed, and falls back on plain words when that input came from no option. The two section
 * builders only label and round figures worked out elsewhere.
 */
#include "design_cli/feed_designer_report.h"

namespace tarvone {

namespace {

// The switch has no default case, and the words after it answer only for a value outside the
// listed inputs.
const char* InputWord(FeedDesignInput input) {
  switch (input) {
    case FeedDesignInput::Frequency:
      return "the frequency";
    case FeedDesignInput::CanDiameter:
      return "the can's diameter";
    case FeedDesignInput::FdRatio:
      return "the F/D";
    case FeedDesignInput::Turns:
      return "the turns";
    case FeedDesignInput::Pitch:
      return "the pitch";
    case FeedDesignInput::Circumference:
      return "the circumference";
    case FeedDesignInput::SubstrateHeight:
      return "the substrate's height";
    case FeedDesignInput::Permittivity:
      return "the substrate's permittivity";
  }
  return "a value";
}

}  // namespace

// An option whose shown text is empty is named alone, which avoids a double blank before the
// limit. The limit and the reason are joined with nothing between them, so the refusal's own text
// must carry the separator.
UsageError FeedDesignError(const FeedDesignRefusal& refusal, const GivenFeedInputs& given) {
  const auto found = given.find(refusal.input);
  const std::string what = found == given.end() ? std::string(InputWord(refusal.input))
                           : found->second.shown.empty()
                               ? found->second.option
                               : found->second.option + " " + found->second.shown;
  return UsageError{what + " " + refusal.limit + refusal.reason};
}

// The key tells this group from another of the same shape in one report, since the field names
// inside are the same for each F/D.
ReportGroup FdFiguresGroup(const std::string& key, const std::string& heading,
                           const FeedFdFigures& f) {
  ReportGroup group;
  group.key = key;
  group.section.heading = heading;
  ReportSection& s = group.section;
  s.AddFixed("fd_ratio", QuantityUnit::None, f.fdRatio, "F/D", 3);
  s.AddFixed("rim_half_angle", QuantityUnit::Degree, f.rimHalfAngleDeg, "Rim half-angle", 2);
  s.AddFixed("spillover", QuantityUnit::None, f.spillover, "Spillover", 3);
  s.AddFixed("taper", QuantityUnit::None, f.taper, "Taper (illumination)", 3);
  s.AddFixed("spillover_taper", QuantityUnit::None, f.spilloverTaper, "Spillover x taper", 3);
  s.AddFixed("edge_taper", QuantityUnit::Decibel, f.edgeTaperDb, "Feed's taper at rim", 2);
  s.AddFixed("edge_taper_with_space", QuantityUnit::Decibel, f.edgeTaperWithSpaceDb,
             "With space loss", 2);
  return group;
}

ReportSection FrequencySection(Extended frequencyGhz, Extended wavelengthMm) {
  ReportSection s{"", true, {}};
  s.AddFixed("frequency", QuantityUnit::GHz, frequencyGhz, "Frequency", 3);
  s.AddFixed("wavelength", QuantityUnit::Millimetre, wavelengthMm, "Wavelength", 2);
  return s;
}

}  // namespace tarvone
