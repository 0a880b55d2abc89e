/*
 * Offers the helix feed as a subcommand and carries it out. HelixSubcommand joins the option table
 * and help text to ProduceHelix, which reads the options, has DesignHelix compute the feed, lays
 * the result out through HelixReport and adds template files if they were asked for. The options
 * as typed travel beside the bare numbers, since FeedDesignOrRefusal takes them along with the
 * design's result. HelixReport only arranges finished figures, so a change to the formulas belongs
 * in the design code, with the wording here kept in step.
 */
#include "design_cli/helix_subcommand.h"

#include "design_cli/design_inputs.h"
#include "design_cli/feed_designer_report.h"
#include "design_cli/report_output.h"
#include "design_cli/template_request.h"
#include "feed_design/helix_feed.h"
#include "number_text/fixed_text.h"
#include "template/helix_template.h"

namespace tarvone {

namespace {

// The same request in two forms: inputs holds the numbers to compute with, given holds them as
// typed, keyed by input. An option that was not typed has no entry in given, so a new option must
// be stored in both.
struct HelixRequest {
  HelixInputs inputs;
  GivenFeedInputs given;
};

HelixRequest ReadHelixRequest(const OptionValues& values) {
  HelixRequest request;
  HelixInputs& in = request.inputs;
  const GivenValue frequency = ReadFrequency(values);
  request.given[FeedDesignInput::Frequency] = frequency;
  in.frequencyGhz = frequency.value;
  // The helix is sized either by its turns or by the dish's F/D. Just one of in.turns and
  // in.fdRatio is set here, and the other keeps its initial state for DesignHelix to tell them
  // apart.
  const std::string size = values.OneOf({"--turns", "--fd"}, true);
  if (size == "--turns") {
    const GivenValue turns = ReadGivenValue(values, "--turns", ValueKind::Ratio);
    request.given[FeedDesignInput::Turns] = turns;
    in.turns = turns.value;
  } else {
    const GivenValue fd = ReadGivenValue(values, "--fd", ValueKind::Ratio);
    request.given[FeedDesignInput::FdRatio] = fd;
    in.fdRatio = fd.value;
  }
  // Without the option the field is left alone, so the default in HelixInputs holds; the same goes
  // for the circumference.
  if (values.Has("--pitch")) {
    const GivenValue pitch = ReadGivenValue(values, "--pitch", ValueKind::Ratio);
    request.given[FeedDesignInput::Pitch] = pitch;
    in.pitchDeg = pitch.value;
  }
  if (values.Has("--circumference")) {
    const GivenValue c = ReadGivenValue(values, "--circumference", ValueKind::Ratio);
    request.given[FeedDesignInput::Circumference] = c;
    in.circumferenceWavelengths = c.value;
  }
  in.cup = values.Has("--cup");
  return request;
}

// Sections appear in the order they are pushed. Each is copied into the report by push_back, so
// its quantities must be complete before that line.
DesignReport HelixReport(const HelixDesign& h) {
  DesignReport report;
  report.design = "helix";
  report.leadLines = {" Axial-mode helix feed for " +
                          FixedText(h.frequencyGhz, 0, 3, Ties::AwayFromZero) + " GHz (Kraus)",
                      ""};
  report.words.emplace_back("ground", h.cup ? "cup" : "ground plane");
  report.words.emplace_back("directivity_formula", "15 N C^2 S");
  report.sections.push_back(FrequencySection(h.frequencyGhz, h.wavelengthMm));
  ReportSection shape{"", true, {}};
  shape.AddFixed("turns", QuantityUnit::None, h.turns, "Turns", 2);
  shape.AddFixed("pitch", QuantityUnit::Degree, h.pitchDeg, "Pitch angle", 2);
  shape.AddFixed("circumference_wavelengths", QuantityUnit::None, h.circumferenceWavelengths,
                 "Circumference C", 3);
  shape.AddFixed("spacing_wavelengths", QuantityUnit::None, h.spacingWavelengths, "Turn spacing S",
                 4);
  shape.AddFixed("diameter", QuantityUnit::Millimetre, h.diameterMm, "Diameter", 2);
  shape.AddFixed("circumference", QuantityUnit::Millimetre, h.circumferenceMm, "Circumference", 2);
  shape.AddFixed("spacing", QuantityUnit::Millimetre, h.spacingMm, "Turn spacing", 2);
  shape.AddFixed("axial_length", QuantityUnit::Millimetre, h.axialLengthMm, "Axial length", 2);
  shape.AddFixed("wire_length", QuantityUnit::Millimetre, h.wireLengthMm, "Wire length", 2);
  // The label follows the cup but the key stays the same, so a reader of the keys finds the
  // diameter in both cases.
  shape.AddFixed("ground_plane_diameter", QuantityUnit::Millimetre, h.groundPlaneMm,
                 h.cup ? "Cup at least" : "Ground plane at least", 2);
  if (h.cup) shape.AddFixed("cup_wall", QuantityUnit::Millimetre, h.cupWallMm, "Cup wall", 2);
  report.sections.push_back(shape);
  ReportSection beam{"", true, {}};
  beam.AddFixed("half_power_beamwidth", QuantityUnit::Degree, h.halfPowerBeamwidthDeg,
                "Half-power beamwidth", 2);
  beam.AddFixed("first_nulls", QuantityUnit::Degree, h.firstNullsDeg, "Between first nulls", 2);
  // For three turns with C = 1 and a 13 degree pitch, S is tan 13 = 0.2309, so 15 N C^2 S is
  // 10.39, or 10.17 dBi; the factor 12 gives 8.31, or 9.20 dBi.
  beam.AddFixed("directivity", QuantityUnit::DecibelIsotropic, h.directivityDbi,
                "Directivity 15NC^2S", 2);
  beam.AddFixed("directivity_12", QuantityUnit::DecibelIsotropic, h.directivity12Dbi,
                "Directivity 12NC^2S", 2);
  beam.AddFixed("cos_exponent", QuantityUnit::None, h.cosExponent, "Pattern cos^N, N", 2);
  beam.AddFixed("impedance_ohm", QuantityUnit::None, h.impedanceOhm, "Feed impedance", 0);
  // The quantity was added without a unit, so its suffix is set by hand. This touches the last
  // quantity added and has to stay directly after the impedance.
  beam.quantities.back().unitText = " ohm";
  report.sections.push_back(beam);
  report.sections.push_back(ReportSection{
      "HPBW = 52 / (C sqrt(N S)) deg, first nulls 115 / (C sqrt(N S)), directivity\r\n"
      "15 N C^2 S (the lower 12 N C^2 S beside it), C and S in wavelengths; the pattern\r\n"
      "is the cos^N with the same half-power beamwidth; impedance about 140 C ohm.",
      true,
      {}});
  // The group for the requested dish appears only if the design carries one; the best F/D is
  // reported in either case.
  if (h.atFd) report.groups.push_back(FdFiguresGroup("at_fd", "On the dish asked for", *h.atFd));
  report.groups.push_back(FdFiguresGroup("best_fd", "Best F/D for this helix", h.best));
  report.notes = h.notes;
  return report;
}

// The options are read before DesignHelix runs, so a mistyped one is reported before any design
// work. The date goes only to the template files, as HelixReport does not take it.
DesignOutput ProduceHelix(const OptionValues& values, const ReportDateSource& readDate) {
  const OutputChoice output = ReadOutputChoice(values);
  const ReportDate date = readDate();
  const HelixRequest request = ReadHelixRequest(values);
  const std::optional<TemplateRequest> wanted = ReadTemplateRequest(values);
  const HelixDesign helix = FeedDesignOrRefusal(DesignHelix(request.inputs), request.given);
  DesignOutput produced = ReportOutput(HelixReport(helix), output);
  if (wanted) {
    templates::HelixTemplateInput input = templates::HelixTemplateInputOf(helix);
    // The unit choice comes from the template request, not from the design, so it is set after the
    // conversion.
    input.inches = wanted->inches;
    produced.files = TemplateFiles(*wanted, templates::HelixTemplate(input), date.epochSeconds);
  }
  return produced;
}

}  // namespace

Subcommand HelixSubcommand() {
  std::vector<OptionRow> options = FrequencyOptions();
  // The two template rows are taken by position: reordering DishTemplateOptions changes which
  // options the helix accepts.
  const std::vector<OptionRow> own = {
      {"--turns", "N", "the number of turns, 1 to 40"},
      {"--fd", "R", "instead: the whole turns that suit a dish of F/D R best (0.25 to 1.5)"},
      {"--pitch", "DEG",
       "the pitch angle in degrees (default 13; 5 to 25, a note outside 12 to 14)"},
      {"--circumference", "C", "the circumference in wavelengths (default 1.0; 0.75 to 1.33)"},
      {"--cup", "", "a cup a quarter wavelength deep instead of a flat ground plane"},
      DishTemplateOptions()[0],
      DishTemplateOptions()[1],
  };
  options.insert(options.end(), own.begin(), own.end());
  // begin and end come from separate calls, so OutputOptions must return a reference to one and
  // the same vector.
  options.insert(options.end(), OutputOptions().begin(), OutputOptions().end());
  // The example's figures follow from the 231.32 mm wavelength at 1296 MHz: divided by pi it gives
  // 73.63 mm, times tan 13 degrees 53.40 mm, and three such turns 160.21 mm. They are fixed text,
  // so a changed default pitch or circumference means working them out again.
  return {"helix", "helix (--frequency F | --band NAME) (--turns N | --fd R) [options]",
          "An axial-mode helix feed for circular polarisation, by Kraus's formulas: its\n"
          "diameter, turn spacing, length and wire, the half-power beamwidth, the first nulls,\n"
          "the directivity, the cos^N its pattern is taken as, the best F/D, the ground plane\n"
          "and the feed impedance. Example: tarvone helix --frequency 1296MHz --turns 3 gives\n"
          "73.63 mm across, 53.40 mm a turn, 160.21 mm long, HPBW 62.48 deg, 10.17 dBi,\n"
          "cos^4.42 and best F/D 0.519.",
          options, ProduceHelix};
}

}  // namespace tarvone
