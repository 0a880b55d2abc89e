/*
 * Turns the options of the measure subcommand into a finished report and, on request, a plot.
 * ProduceMeasure drives it: options are checked, the table is read, a surface is fitted, the Ruze
 * loss is worked out from the fit's error, and deviations from a design are added. That order
 * matters, since the loss, the design comparison and the plot all read the fit. Bad options,
 * unreadable tables and refused fits all leave as a UsageError.
 */
#include "design_cli/measure_subcommand.h"

#include <algorithm>

#include "design/surface_accuracy.h"
#include "design_cli/bounded_file.h"
#include "design_cli/given_value.h"
#include "design_cli/measure_report.h"
#include "design_cli/plot_file_name.h"
#include "feed_plot/feed_plot.h"
#include "measure_plot/measure_plot.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

// A table of measurements is a few thousand lines at most; a larger file is not one.
constexpr std::size_t kLargestPointsFile = 4 << 20;
// The speed of light in mm x GHz: the wavelength in mm is this over the frequency.
constexpr Extended kLightMmGhz = 299.792458L;
// Per band, up to the first whose loss passes this.
constexpr Extended kBandsUpToDb = 3;

// Size, reading and contents each have their own message. The parser reports bad contents in
// table.refused, so that must be looked at before the table is used.
MeasurementTable ReadTable(const std::string& path) {
  const BoundedFile file = ReadFileUpTo(path, kLargestPointsFile);
  if (file.tooLarge) {
    throw UsageError{"--points " + path + " is larger than 4 MB, not a table of measurements"};
  }
  if (!file.read) throw UsageError{"--points: cannot read " + path + ": " + file.error};
  MeasurementTable table = ReadMeasurementTable(file.text);
  if (!table.refused.empty()) {
    throw UsageError{"--points " + path + ": " + RefusalText(table)};
  }
  return table;
}

// Fitted<T> holds either a result or a FitRefusal. A refusal becomes a UsageError naming the
// points file, so callers get a plain T and need no check of their own. The result is moved out,
// which spares copying a large one.
template <typename T>
T FittedOrRefusal(Fitted<T> fitted, const std::string& path) {
  if (const auto* refusal = std::get_if<FitRefusal>(&fitted)) {
    throw UsageError{"--points " + path + ": " + refusal->why};
  }
  return std::get<T>(std::move(fitted));
}

// The loss depends on the surface error against the wavelength, so the frequency is turned into mm
// first: 10 GHz gives 299.792458 / 10 = 29.98 mm. ghz must be above 0; ProduceMeasure checks this
// for a given frequency.
Extended LossAt(const SurfaceFit& fit, Extended ghz) {
  return RuzeLossDb(fit.errors.rmsHalfPathMm, kLightMmGhz / ghz);
}

// The bands from the lowest frequency up, to the first that loses more than 3 dB.
std::vector<RuzeAt> BandLosses(const SurfaceFit& fit) {
  std::vector<RuzeAt> bands;
  for (const BandPreset& preset : BandPresets()) {
    // The preset holds its frequency as text, so it is parsed here. The loss starts at 0 and is
    // filled in once the frequency is known.
    RuzeAt at{preset.name, ReadGivenText("--band", preset.ghz, ValueKind::Frequency).value, 0};
    at.lossDb = LossAt(fit, at.frequencyGhz);
    bands.push_back(at);
  }
  // The cut below needs ascending frequencies and does not count on the preset table being sorted.
  // Presets at the same frequency keep their table order.
  std::stable_sort(bands.begin(), bands.end(), [](const RuzeAt& a, const RuzeAt& b) {
    return a.frequencyGhz < b.frequencyGhz;
  });
  // Losses of 0.2, 1.1, 3.4 and 9 dB leave the first three: the band that passes the limit stays
  // in the list. Exactly 3 dB is not past it. If no band passes, the whole list stays, and the
  // test for end() keeps past + 1 from stepping outside it.
  const auto past = std::find_if(bands.begin(), bands.end(),
                                 [](const RuzeAt& b) { return b.lossDb > kBandsUpToDb; });
  if (past != bands.end()) bands.erase(past + 1, bands.end());
  return bands;
}

// A design without --against is refused, and so is --against without a design; with neither, the
// result is empty. Whichever option is given, both focalMm and fd get filled: on a dish measured
// at 3000 mm, --fd 0.4 gives 0.4 x 3000 = 1200 mm, and --focal 1.2 gives 1200 mm and then 1200 /
// 3000 = 0.4.
std::optional<AgainstDesign> ReadAgainst(const OptionValues& values, const MeasurementTable& table,
                                         const SurfaceFit& fit, const std::string& path) {
  const std::string design = values.OneOf({"--fd", "--focal"}, false);
  if (!values.Has("--against")) {
    if (!design.empty()) throw UsageError{design + " is the design for --against; give --against"};
    return std::nullopt;
  }
  if (design.empty()) throw UsageError{"--against needs the design: --fd R or --focal M"};
  AgainstDesign against;
  if (design == "--fd") {
    const GivenValue fd = ReadGivenValue(values, "--fd", ValueKind::Ratio);
    // Written as "not above 0" so that a NaN would be refused as well.
    if (!(fd.value > 0)) throw UsageError{"--fd " + fd.shown + " is not above 0"};
    against.given = "--fd " + fd.shown;
    against.fd = fd.value;
    against.focalMm = fd.value * fit.diameterMm;
  } else {
    const GivenValue focal = ReadGivenValue(values, "--focal", ValueKind::LengthM);
    if (!(focal.value > 0)) throw UsageError{"--focal " + focal.shown + " is not above 0 m"};
    against.given = "--focal " + focal.shown;
    against.focalMm = focal.value * 1000;
    against.fd = against.focalMm / fit.diameterMm;
  }
  against.errors = FittedOrRefusal(ErrorsAgainst(table, fit, against.focalMm), path);
  return against;
}

// The plot request holds pointers into the report, so the report must stay alive and in place
// until the bytes are made. The name and bytes go back to the caller as an OutputFile.
OutputFile PlotFile(const std::string& path, PlotFormat format, const MeasureReport& report) {
  MeasurePlotRequest plot;
  plot.title = "Measured dish " + report.file;
  plot.footer = std::string("tarvone ") + TARVONE_VERSION;
  plot.fit = &report.fit;
  if (report.against) {
    plot.against = &report.against->errors;
    plot.againstFocalMm = report.against->focalMm;
  }
  std::string error;
  std::string bytes = MeasurePlotBytes(MeasurePlotSheet(plot), format, error);
  // The drawing tells of failure through error, so the bytes count only once that is known to be
  // empty.
  if (!error.empty()) throw UsageError{"--plot " + path + ": " + error};
  return OutputFile{"--plot", path, std::move(bytes)};
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<OptionRow>& MeasureSubcommandOptions() {
  static const std::vector<OptionRow> kOptions = {
      {"--points", "FILE", "the table of measurements, CSV with a heading (see above)"},
      {"--unweighted", "", "a radial table's stations count alike (default: by their radius)"},
      {"--frequency", "F", "the Ruze loss at F in GHz, or with MHz or GHz (default: per band)"},
      {"--band", "NAME", "a band preset instead of --frequency"},
      {"--against", "", "each point's deviation from a design, given by --fd or --focal"},
      {"--fd", "R", "the design's F/D, for the measured diameter"},
      {"--focal", "M", "the design's focal distance in m, instead of --fd"},
      {"--plot", "FILE", "points, fit and deviations drawn in FILE.svg or FILE.png, a new file"},
      {"--format", "FORMAT", "text (default), json or csv"},
      {"--output", "FILE", "write to FILE, a new file (an existing one is never replaced)"},
  };
  return kOptions;
}

DesignOutput ProduceMeasure(const OptionValues& values, const ReportDateSource&) {
  const OutputChoice output = ReadOutputChoice(values);
  if (!values.Has("--points")) throw UsageError{"give --points FILE, the table of measurements"};
  std::optional<GivenValue> frequency;
  if (!values.OneOf({"--frequency", "--band"}, false).empty()) {
    frequency = ReadFrequency(values);
    if (!(frequency->value > 0)) {
      throw UsageError{frequency->option + " " + frequency->shown + " is not above 0 GHz"};
    }
  }
  std::optional<PlotFormat> plot;
  // Settled before the table is read, so a file name of the wrong kind is refused before any
  // fitting.
  if (values.Has("--plot")) plot = PlotFormatNamed(values.Text("--plot"));
  const std::string path = values.Text("--points");
  MeasureReport report;
  report.file = path;
  report.table = ReadTable(path);
  const bool weighted = !values.Has("--unweighted");
  // Only radial stations are weighted. For a table of points the option would change nothing, so
  // it is refused rather than silently ignored.
  if (!weighted && report.table.kind == MeasurementKind::Points) {
    throw UsageError{"--unweighted is for a radial table; " + path +
                     " holds points, which count alike"};
  }
  report.fit = FittedOrRefusal(report.table.kind == MeasurementKind::Radial
                                   ? FitRadialTable(report.table.stations, weighted)
                                   : FitSurfacePoints(report.table.points),
                               path);
  if (frequency) {
    report.atFrequency = RuzeAt{frequency->option == "--band" ? values.Text("--band") : "",
                                frequency->value, LossAt(report.fit, frequency->value)};
  } else {
    report.bands = BandLosses(report.fit);
  }
  report.against = ReadAgainst(values, report.table, report.fit, path);
  DesignOutput produced{RenderMeasureReport(report, output.format), {}};
  if (plot) produced.files.push_back(PlotFile(values.Text("--plot"), *plot, report));
  return produced;
}

}  // namespace tarvone
