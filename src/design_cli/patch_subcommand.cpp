/*
 * Turns the options of the patch subcommand into a finished output. ProducePatch reads the options
 * into a PatchRequest, has the patch designed, builds the report from the result and, when a
 * template was asked for, adds its files from the same design. PatchSubcommand ties the option
 * table and help text to ProducePatch, so an option added to the table also has to be read there
 * or in ReadPatchRequest.
 */
#include "design_cli/patch_subcommand.h"

#include "design_cli/design_inputs.h"
#include "design_cli/feed_designer_report.h"
#include "design_cli/report_output.h"
#include "design_cli/substrate_text.h"
#include "design_cli/template_request.h"
#include "feed_design/patch_feed.h"
#include "number_text/fixed_text.h"
#include "template/patch_template.h"

namespace tarvone {

namespace {

// The inputs go to the design; given records how the user stated each one and goes to
// FeedDesignOrRefusal beside the design's result.
struct PatchRequest {
  PatchInputs inputs;
  GivenFeedInputs given;
  // The default is spelled as the user would type it, so it passes through ReadSubstrate like a
  // given value. By the help text air is 0.04 wavelengths high: at 1296 MHz, 0.04 x 231.32 = 9.25
  // mm.
  std::string substrate = "air";
};

PatchRequest ReadPatchRequest(const OptionValues& values) {
  PatchRequest request;
  const GivenValue frequency = ReadFrequency(values);
  request.given[FeedDesignInput::Frequency] = frequency;
  request.inputs.frequencyGhz = frequency.value;
  if (values.Has("--substrate")) request.substrate = values.Text("--substrate");
  request.inputs.substrate = ReadSubstrate("--substrate", request.substrate);
  const std::string whole = "--substrate " + request.substrate;
  // One option sets both height and permittivity, so both entries carry its whole text, such as
  // "--substrate fr4:1.6: the height", to tell the two apart.
  request.given[FeedDesignInput::SubstrateHeight] = GivenValue{whole + ": the height", "", 0};
  request.given[FeedDesignInput::Permittivity] = GivenValue{whole + ": the permittivity", "", 0};
  return request;
}

const char* KindWord(SubstrateKind kind) {
  switch (kind) {
    case SubstrateKind::Air:
      return "air";
    case SubstrateKind::Fr4:
      return "fr4";
    case SubstrateKind::Other:
      // Other leaves the switch for the return below, which also gives the function a value on
      // every path.
      break;
  }
  return "er";
}

DesignReport PatchReport(const PatchDesign& p) {
  DesignReport report;
  report.design = "patch";
  report.leadLines = {" Rectangular patch feed for " +
                          FixedText(p.frequencyGhz, 0, 3, Ties::AwayFromZero) +
                          " GHz (transmission-line model)",
                      ""};
  report.words.emplace_back("substrate", KindWord(p.substrate.kind));
  report.words.emplace_back("polarisation", "linear");
  report.sections.push_back(FrequencySection(p.frequencyGhz, p.wavelengthMm));
  ReportSection size{"", true, {}};
  size.AddFixed("permittivity", QuantityUnit::None, p.substrate.permittivity, "Permittivity er", 2);
  size.AddFixed("height", QuantityUnit::Millimetre, p.heightMm, "Substrate height h", 2);
  size.AddFixed("width", QuantityUnit::Millimetre, p.widthMm, "Width W", 2);
  size.AddFixed("length", QuantityUnit::Millimetre, p.lengthMm, "Length L", 2);
  size.AddFixed("effective_permittivity", QuantityUnit::None, p.effectivePermittivity,
                "Effective permittivity", 4);
  size.AddFixed("length_extension", QuantityUnit::Millimetre, p.lengthExtensionMm,
                "Length extension dL", 2);
  size.AddFixed("edge_resistance_ohm", QuantityUnit::None, p.edgeResistanceOhm, "Edge resistance",
                1);
  // The quantity was added without a unit, so its text is set by hand. back() is the row just
  // added: a row put in between would get the ohms instead.
  size.quantities.back().unitText = " ohm";
  // Without a value the row is left out altogether, so the JSON lacks the key and the CSV lacks
  // the column; a reader can't count on a fixed set of columns. The two beam widths below work the
  // same way.
  if (p.feedFromEdgeMm) {
    size.AddFixed("feed_from_edge", QuantityUnit::Millimetre, *p.feedFromEdgeMm,
                  "50 ohm feed from edge", 2);
  }
  // Going by the label, W 115.66 and h 9.25 mm make a ground plane 115.66 + 55.50 = 171.16 mm
  // wide.
  size.AddFixed("ground_width", QuantityUnit::Millimetre, p.groundWidthMm, "Ground plane W+6h", 2);
  size.AddFixed("ground_length", QuantityUnit::Millimetre, p.groundLengthMm, "Ground plane L+6h",
                2);
  report.sections.push_back(size);
  ReportSection beam{"", true, {}};
  if (p.eTenDbWidthDeg) {
    beam.AddFixed("e_plane_10db_width", QuantityUnit::Degree, *p.eTenDbWidthDeg,
                  "E-plane -10 dB width", 2);
  }
  if (p.hTenDbWidthDeg) {
    beam.AddFixed("h_plane_10db_width", QuantityUnit::Degree, *p.hTenDbWidthDeg,
                  "H-plane -10 dB width", 2);
  }
  beam.AddFixed("cos_exponent", QuantityUnit::None, p.cosExponent, "Pattern cos^N, N", 2);
  report.sections.push_back(beam);
  // A section with no quantities: its heading is the prose, which ShownOf joins into one paragraph
  // and the JSON and CSV skip. For W at 1296 MHz, air has er 1, so the root is 1 and W is 231.32 /
  // 2 = 115.66 mm; er 4.4 makes the root 0.6086 and W 70.39 mm.
  report.sections.push_back(ReportSection{
      "W = c / (2 f) sqrt(2 / (er + 1)); L = lambda / (2 sqrt(e_eff)) - 2 dL (Balanis,\r\n"
      "the transmission-line model); the feed where R_edge cos^2(pi y / L) = 50 ohm, R_edge\r\n"
      "= 1 / (2 (G1 + G12)); the pattern by the cavity model on an infinite ground plane,\r\n"
      "its cos^N the one of the same directivity.",
      true,
      {}});
  // A group, not a section, so its keys sit in an object of their own in the JSON and in a
  // separate table in the CSV.
  report.groups.push_back(FdFiguresGroup("best_fd", "Best F/D for this patch", p.best));
  report.notes = p.notes;
  return report;
}

DesignOutput ProducePatch(const OptionValues& values, const ReportDateSource& readDate) {
  const OutputChoice output = ReadOutputChoice(values);
  const ReportDate date = readDate();
  const PatchRequest request = ReadPatchRequest(values);
  // The template options are read before the design is made, so a mistake in them is reported
  // ahead of a refusal of the design itself.
  const std::optional<TemplateRequest> wanted = ReadTemplateRequest(values);
  const PatchDesign patch = FeedDesignOrRefusal(DesignPatch(request.inputs), request.given);
  DesignOutput produced = ReportOutput(PatchReport(patch), output);
  if (wanted) {
    templates::PatchTemplateInput input = templates::PatchTemplateInputOf(patch);
    // The units come from the template request, not from the design, so they are set after the
    // conversion.
    input.inches = wanted->inches;
    produced.files = TemplateFiles(*wanted, templates::PatchTemplate(input), date.epochSeconds);
  }
  return produced;
}

}  // namespace

Subcommand PatchSubcommand() {
  std::vector<OptionRow> options = FrequencyOptions();
  const std::vector<OptionRow> own = {
      {"--substrate", "SUBSTRATE",
       "air[:H_MM] (default, h 0.04 wavelengths), fr4[:H_MM] (er 4.4, default 1.6 mm) or "
       "er:EPS:H_MM"},
      DishTemplateOptions()[0],
      DishTemplateOptions()[1],
  };
  // The table's order is frequency, then the patch's own rows, then output.
  options.insert(options.end(), own.begin(), own.end());
  options.insert(options.end(), OutputOptions().begin(), OutputOptions().end());
  return {"patch", "patch (--frequency F | --band NAME) [--substrate SUBSTRATE] [options]",
          "A rectangular patch feed, linearly polarised, by the transmission-line model: its\n"
          "width and length, the effective permittivity, the 50 ohm feed point, the ground\n"
          "plane; its pattern by the cavity model, the -10 dB widths, the cos^N fit and the\n"
          "best F/D. Example: tarvone patch --frequency 1296MHz gives h 9.25, W 115.66 and\n"
          "L 102.84 mm in air; --substrate fr4:1.6 gives W 70.39, L 54.90 mm, e_eff 4.2069.",
          options, ProducePatch};
}

}  // namespace tarvone
