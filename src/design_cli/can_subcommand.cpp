/*
 * Carries out the can subcommand, from the command line to a report and, if asked for, a template
 * to go with it. CanSubcommand declares the options and names ProduceCan as the handler.
 * ProduceCan reads the options, has DesignCan work out the feed, turns the design into a report
 * and adds the template's files. Misused options are thrown as UsageError, while a design that
 * cannot be made goes through FeedDesignOrRefusal.
 */
#include "design_cli/can_subcommand.h"

#include "design_cli/design_inputs.h"
#include "design_cli/feed_designer_report.h"
#include "design_cli/report_output.h"
#include "design_cli/template_request.h"
#include "feed_design/can_feed.h"
#include "number_text/fixed_text.h"
#include "template/can_template.h"

namespace tarvone {

namespace {

// The same values in two forms: inputs is what DesignCan works from, and given keeps each value
// under its design input, to go with a refusal. A new option has to be set in both.
struct CanRequest {
  CanInputs inputs;
  GivenFeedInputs given;
};

CanRequest ReadCanRequest(const OptionValues& values) {
  CanRequest request;
  const GivenValue frequency = ReadFrequency(values);
  request.given[FeedDesignInput::Frequency] = frequency;
  request.inputs.frequencyGhz = frequency.value;
  // With neither option, diameterMm and fdRatio are left unset, and the can is then reported as
  // made by the 0.70 wavelengths method.
  const std::string size = values.OneOf({"--diameter", "--fd"}, false);
  if (size == "--diameter") {
    const GivenValue d = ReadGivenValue(values, "--diameter", ValueKind::LengthMm);
    request.given[FeedDesignInput::CanDiameter] = d;
    request.inputs.diameterMm = d.value;
  } else if (size == "--fd") {
    const GivenValue fd = ReadGivenValue(values, "--fd", ValueKind::Ratio);
    request.given[FeedDesignInput::FdRatio] = fd;
    request.inputs.fdRatio = fd.value;
  }
  return request;
}

// N below 4 GHz, where its flange fits the can; SMA above.
constexpr Extended kSmaFromGhz = 4;

// Without the option, 1.296 GHz gives n, while 4 GHz itself already gives sma. A given text is
// tried as a connector's name first and read as a length only if no name matches, so 6.5 becomes a
// hole of 6.5 mm.
templates::ConnectorHoles ReadConnector(const OptionValues& values, Extended frequencyGhz) {
  if (!values.Has("--connector")) {
    // The result is dereferenced unchecked, so ConnectorNamed must go on knowing both of these
    // names.
    return *templates::ConnectorNamed(frequencyGhz < kSmaFromGhz ? "n" : "sma");
  }
  const std::string& text = values.Text("--connector");
  if (auto named = templates::ConnectorNamed(text)) return *named;
  const GivenValue hole = ReadGivenText("--connector", text, ValueKind::LengthMm);
  // The range is written as a negation so that a NaN is refused as well; 0 is refused and 30 is
  // accepted.
  if (!(hole.value > 0 && hole.value <= 30)) {
    throw UsageError{"--connector " + hole.shown +
                     " is outside 0 to 30 mm: the probe's hole is a connector's, not the can's"};
  }
  // A bare hole has no connector name, and the two figures after its diameter are left at 0.
  return templates::ConnectorHoles{"", hole.value, 0, 0};
}

DesignReport CanReport(const CanDesign& can, const std::string& method) {
  DesignReport report;
  report.design = "can";
  report.leadLines = {" Coffee-can feed (round waveguide, TE11) for " +
                          FixedText(can.frequencyGhz, 0, 3, Ties::AwayFromZero) + " GHz",
                      ""};
  report.words.emplace_back("method", method);
  report.sections.push_back(FrequencySection(can.frequencyGhz, can.wavelengthMm));
  ReportSection size{"", true, {}};
  size.AddFixed("diameter", QuantityUnit::Millimetre, can.diameterMm, "Inside diameter", 2);
  size.AddFixed("diameter_wavelengths", QuantityUnit::None, can.diameterWavelengths,
                "In wavelengths", 4);
  size.AddFixed("te11_cut_off_diameter", QuantityUnit::Millimetre, can.te11CutOffMm,
                "TE11 cut-off diameter", 2);
  size.AddFixed("tm01_cut_off_diameter", QuantityUnit::Millimetre, can.tm01CutOffMm,
                "TM01 cut-off diameter", 2);
  size.AddFixed("guide_wavelength", QuantityUnit::Millimetre, can.guideWavelengthMm,
                "Guide wavelength", 2);
  size.AddFixed("probe_from_back", QuantityUnit::Millimetre, can.probeFromBackMm,
                "Probe from back wall", 2);
  size.AddFixed("probe_length", QuantityUnit::Millimetre, can.probeLengthMm, "Probe length", 2);
  size.AddFixed("least_length", QuantityUnit::Millimetre, can.leastLengthMm, "Can at least", 2);
  size.AddFixed("circumference", QuantityUnit::Millimetre, can.circumferenceMm, "Circumference", 2);
  report.sections.push_back(size);
  // This is fixed text and computes nothing, so it has to be kept in step with DesignCan by hand.
  // At 1.296 GHz the wavelength is 231.32 mm, which puts the cut-offs at about 135.57 and 177.07
  // mm, and a can of 0.70 wavelengths, 161.92 mm, lies between them. The 0.75 is the probe's
  // quarter guide wavelength plus the half beyond it.
  report.sections.push_back(ReportSection{
      "TE11 alone between the cut-offs (D = 1.8412 / pi and 2.4048 / pi wavelengths); the\r\n"
      "guide wavelength lambda / sqrt(1 - (lambda / (1.7063 D))^2); the probe lambda_g / 4\r\n"
      "from the back wall and lambda / 4 long; the can at least 0.75 lambda_g long from the\r\n"
      "back wall, half a guide wavelength past the probe for the higher modes to die away.",
      true,
      {}});
  // This group appears only when the design carries figures for a dish; the best F/D group below
  // is added for every can.
  if (can.atFd)
    report.groups.push_back(FdFiguresGroup("at_fd", "On the dish asked for", *can.atFd));
  report.groups.push_back(FdFiguresGroup("best_fd", "Best F/D for this can", can.best));
  report.notes = can.notes;
  return report;
}

DesignOutput ProduceCan(const OptionValues& values, const ReportDateSource& readDate) {
  // The options are read and checked before the design is worked out, so a usage error is reported
  // ahead of a refusal.
  const OutputChoice output = ReadOutputChoice(values);
  const ReportDate date = readDate();
  const CanRequest request = ReadCanRequest(values);
  const std::optional<TemplateRequest> wanted = ReadTemplateRequest(values);
  // Both options affect only the template, so without one they are refused instead of being
  // silently ignored.
  if (!wanted) {
    for (const char* option : {"--connector", "--back-wall"}) {
      if (values.Has(option)) throw UsageError{std::string(option) + " needs --template FILE"};
    }
  }
  const templates::ConnectorHoles connector = ReadConnector(values, request.inputs.frequencyGhz);
  const CanDesign can = FeedDesignOrRefusal(DesignCan(request.inputs), request.given);
  // The order follows the inputs: a given diameter first, then an F/D, and the fixed 0.70
  // wavelengths when neither is set.
  const std::string method = request.inputs.diameterMm ? "diameter given"
                             : request.inputs.fdRatio  ? "best for the F/D"
                                                       : "0.70 wavelengths";
  DesignOutput produced = ReportOutput(CanReport(can, method), output);
  // The report is produced either way; a template only adds files to it, and the date read above
  // is used for these alone.
  if (wanted) {
    templates::CanTemplateInput input =
        templates::CanTemplateInputOf(can, connector, values.Has("--back-wall"));
    input.inches = wanted->inches;
    produced.files = TemplateFiles(*wanted, templates::CanTemplate(input), date.epochSeconds);
  }
  return produced;
}

}  // namespace

Subcommand CanSubcommand() {
  std::vector<OptionRow> options = FrequencyOptions();
  // The shared template options are picked by position, so the first two rows of
  // DishTemplateOptions() must stay the ones that the can takes.
  const std::vector<OptionRow> own = {
      {"--diameter", "MM", "the can's inside diameter in mm (or with mm, cm, m, in)"},
      {"--fd", "R", "instead: the TE11-only can that suits a dish of F/D R best (0.25 to 1.5)"},
      DishTemplateOptions()[0],
      DishTemplateOptions()[1],
      {"--connector", "NAME",
       "the probe's hole on the template: an n or sma flange jack (default n below 4 GHz, sma "
       "above), or the hole's diameter MM"},
      {"--back-wall", "", "the can has no back wall: its disc on the template too"},
  };
  options.insert(options.end(), own.begin(), own.end());
  // begin() and end() come from two separate calls, so OutputOptions() has to return a reference
  // to one lasting list; two temporary vectors would not make a valid range.
  options.insert(options.end(), OutputOptions().begin(), OutputOptions().end());
  // The figures in the example are typed in, not computed, so a change to the design's formulas
  // means working them out again: 0.70 * 231.32 mm for the diameter, 423.02 / 4 for the probe's
  // place and 0.75 * 423.02 for the length.
  return {"can", "can (--frequency F | --band NAME) [--diameter MM | --fd R] [options]",
          "A coffee-can feed: a round waveguide closed at the back, fed by a probe. Its\n"
          "inside diameter (given, or the best for --fd, or 0.70 wavelengths), the TE11 and\n"
          "TM01 cut-offs, the guide wavelength, the probe's place and length, the can's least\n"
          "length, and its best F/D with the budget there. Example: tarvone can --frequency\n"
          "1296MHz gives 161.92 mm across, guide wavelength 423.02 mm, the probe 105.75 mm\n"
          "from the back wall and 57.83 mm long, the can at least 317.26 mm long.",
          options, ProduceCan};
}

}  // namespace tarvone
