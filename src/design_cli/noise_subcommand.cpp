/*
 * Runs a noise calculation from the options to the finished output. The options become a request,
 * the request's station is computed, and the report is rendered from both, with a table of feeds
 * and a plot file added when asked for. The comparison repeats the station's calculation once per
 * feed with only the feed's figures changed. Options that need a designed dish or a feed are
 * checked before either is used.
 */
#include "design_cli/noise_subcommand.h"

#include <algorithm>

#include "design_cli/design_inputs.h"
#include "design_cli/noise_feeds.h"
#include "design_cli/noise_plot_file.h"
#include "design_cli/noise_report.h"
#include "design_cli/noise_request.h"
#include "design_cli/report_shown.h"
#include "noise/station_noise.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

// Every feed model on this dish, at what suits the dish best, sorted by G/T; a model the
// dish refuses (a horn that shades it whole) is left out.
std::vector<FeedComparisonRow> CompareFeeds(const NoiseRequest& request) {
  std::vector<FeedComparisonRow> rows;
  // Dereferences the dish, so the caller has to check that --fd was given.
  for (const FeedChoice& candidate : FeedsForComparison(*request.dish)) {
    const Designed<FeedBudgetDesign> designed = FeedBudget(*request.dish, candidate.inputs);
    const auto* design = std::get_if<FeedBudgetDesign>(&designed);
    if (design == nullptr) continue;
    const EfficiencyBudget& budget = design->result.budget;
    // Sky, ground, mesh and receiver stay the request's, so the rows differ by the feed alone.
    const noise::StationNoise station =
        noise::ComputeStationNoise(WithFeedBudget(request.station, budget));
    FeedComparisonRow row;
    row.model = candidate.text;
    row.description = design->feed.description;
    row.note = candidate.note;
    row.efficiency = budget.total;
    row.spillover = budget.spillover;
    row.tAntennaK = station.tAntennaK;
    row.gainDbi = station.gainDbi;
    row.gOverTDbk = station.gOverTDbk;
    // Without a flux there is no sun in the result, and the row's figure stays empty rather than
    // 0.
    if (station.sun) row.sunYDb = station.sun->riseDb;
    rows.push_back(row);
  }
  // Stable, so that feeds with equal G/T keep the order they were listed in and the output doesn't
  // change between runs.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.gOverTDbk > b.gOverTDbk; });
  return rows;
}

}  // namespace

// Copies the input options once and adds the output's behind them, leaving the shared table
// untouched.
const std::vector<OptionRow>& NoiseSubcommandOptions() {
  static const std::vector<OptionRow> kOptions = [] {
    std::vector<OptionRow> rows = NoiseInputOptions();
    const std::vector<OptionRow> more = {
        {"--compare-feeds", "", "every feed model on this dish (needs --fd), sorted by G/T"},
        {"--plot", "FILE", "gain and G/T against F/D drawn in FILE.svg or FILE.png (needs --feed)"},
        {"--format", "FORMAT", "text (default), json or csv"},
        {"--output", "FILE",
         "write to FILE, a new file (never one that exists), or - for standard output"},
        {"--units", "UNITS", "in: the diameter in inches too; metric (default)"},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  }();
  return kOptions;
}

DesignOutput ProduceNoise(const OptionValues& values, const ReportDateSource&) {
  const OutputChoice output = ReadOutputChoice(values);
  // The name is checked before any calculation, so a bad one is refused at once.
  if (values.Has("--plot")) CheckNoisePlotName(values.Text("--plot"));
  const NoiseRequest request = ReadNoiseRequest(values);
  // A feed is there only if --feed and --fd both were.
  if (values.Has("--plot") && !request.feed) {
    throw UsageError{"--plot needs --feed and --fd: it draws that feed's gain and G/T against F/D"};
  }
  NoiseReport report;
  // The report only points at the request, which must outlive each rendering below.
  report.request = &request;
  report.station = noise::ComputeStationNoise(request.station);
  report.inches = output.inches;
  if (values.Has("--compare-feeds")) {
    if (!request.dish) throw UsageError{"--compare-feeds needs --fd, the dish's F/D ratio"};
    report.feeds = CompareFeeds(request);
  }
  // The report is rendered twice: in the chosen format for the output, and always as text for the
  // shown part. The empty list between them holds the files, which the plot joins below.
  DesignOutput produced{
      RenderNoiseReport(report, output),
      {},
      ShownJson(ShownOfText(RenderNoiseReport(report, {OutputFormat::Text, "", output.inches})))};
  if (values.Has("--plot")) produced.files.push_back(NoisePlotFile(values.Text("--plot"), request));
  return produced;
}

}  // namespace tarvone
