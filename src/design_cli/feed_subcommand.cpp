/*
 * Runs the feed subcommand from option values to finished output. It either lists the models, or
 * gathers the feed, frequency, diameter and F/D rows, designs the table, samples the pattern and
 * renders the report. Each option used is recorded along the way, so that a refusal from the
 * design can name it. The result holds the text, a form of it for showing, and the plot's bytes if
 * asked for; a plot is only handed back here, not written.
 */
#include "design_cli/feed_subcommand.h"

#include <algorithm>

#include "design/feed_sweep.h"
#include "design_cli/design_inputs.h"
#include "design_cli/feed_models_list.h"
#include "design_cli/feed_report.h"
#include "design_cli/feed_request.h"
#include "design_cli/given_value.h"
#include "design_cli/plot_file_name.h"
#include "design_cli/report_shown.h"
#include "feed_plot/feed_plot.h"
#include "numeric/extended_math.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

// Bounds the rows a range may ask for, and so the time and memory spent on it.
constexpr int kMostRows = 1000;

// The F/D the budget is for.
Extended BudgetRatio(const std::string& option, const std::string& shown, Extended value) {
  // Written as a negated comparison so that NaN is refused too, which a plain "value <= 0" would
  // let through. The range test below works the same way.
  if (!(value > 0)) throw UsageError{option + " " + shown + " is not above 0"};
  if (!(value >= kLeastBudgetFd && value <= kMostBudgetFd)) {
    throw UsageError{option + " " + shown +
                     " is outside 0.05 to 10, the F/D the budget is for (a rim from 157 to "
                     "2.9 degrees off the feed's axis)"};
  }
  return value;
}

Extended PositiveRatio(const std::string& option, const std::string& text) {
  const GivenValue value = ReadGivenText(option, text, ValueKind::Ratio);
  if (!(value.value > 0)) throw UsageError{option + " " + text + " is not above 0"};
  return value.value;
}

// Both ends of a range must lie within the budget's limits, which keeps the rows between them
// inside as well. The step needs only to be positive.
Extended FdOfRange(const std::string& option, const std::string& text) {
  return BudgetRatio(option, text, PositiveRatio(option, text));
}

// FROM:TO:STEP, FROM up to TO in steps of STEP (TO itself when a step lands on it).
std::vector<Extended> FdRange(const std::string& text) {
  const std::size_t first = text.find(':');
  // Without a first colon the second is set to "not found" as well, so one test covers both.
  const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos) {
    throw UsageError{"--fd-range \"" + text + "\" is not FROM:TO:STEP (0.3:0.8:0.05)"};
  }
  const Extended from = FdOfRange("--fd-range FROM", text.substr(0, first));
  const Extended to = FdOfRange("--fd-range TO", text.substr(first + 1, second - first - 1));
  const Extended step = PositiveRatio("--fd-range STEP", text.substr(second + 1));
  if (to < from) throw UsageError{"--fd-range " + text + ": TO is below FROM"};
  // Dividing may leave a whole number of steps just short, and the tiny factor lifts it back
  // before the floor. For 0.3:0.8:0.05 the quotient is 10 and there are 11 rows; for 0.3:0.72:0.1
  // it is about 4.2, which gives 5 rows ending at 0.7.
  const Extended count = Floor((to - from) / step * (1 + 1e-12L)) + 1;
  // Must come before the count is cast to int below, as a very small step could make it larger
  // than an int holds.
  if (count > kMostRows) {
    throw UsageError{"--fd-range " + text + " makes more than " + std::to_string(kMostRows) +
                     " rows"};
  }
  std::vector<Extended> ratios;
  // Each ratio is worked out from FROM afresh, so rounding doesn't build up along the range.
  for (int i = 0; i < static_cast<int>(count); ++i) ratios.push_back(from + i * step);
  return ratios;
}

// The models that need the frequency, by name: "can".
std::string NeedingFrequency() {
  std::string names;
  for (const FeedModelEntry& model : FeedModels()) {
    if (model.needsFrequency.empty()) continue;
    if (!names.empty()) names += ", ";
    names += model.name;
  }
  return names;
}

// The plot request points at the pattern inside the report instead of copying it, so the report
// must stay alive until the bytes are made, which happens before this returns.
OutputFile PlotFile(const std::string& path, PlotFormat format, const FeedTableReport& report,
                    const FeedTableInputs& inputs) {
  const FeedTable& table = report.table;
  FeedPlotRequest plot;
  plot.title = "Feed " + report.model;
  plot.subtitle = table.feed.description;
  plot.footer = std::string("tarvone ") + TARVONE_VERSION;
  plot.feed = &table.feed.pattern;
  plot.best = table.bestFd;
  // The ratio is set only when both a dish and a shadow are known; a shadow of 0.1 m on a 1 m dish
  // gives 0.1.
  if (inputs.diameterM && table.shadowM > 0) plot.shadowRatio = table.shadowM / *inputs.diameterM;
  const FdSpan span = PlotSpan(table, inputs.feed);
  plot.fdFrom = span.from;
  plot.fdTo = span.to;
  plot.fd = span.fd;
  // Sampling uses the span and the shadow ratio, so both have to be settled first.
  plot.samples = SampleBudget(table.feed.pattern, span, plot.shadowRatio, kFeedPlotSamples);
  std::string error;
  std::string bytes = FeedPlotBytes(FeedPlotSheet(plot), format, error);
  if (!error.empty()) throw UsageError{"--plot " + path + ": " + error};
  return OutputFile{"--plot", path, std::move(bytes)};
}

}  // namespace

const std::vector<OptionRow>& FeedSubcommandOptions() {
  // Built once, on the first call, and shared afterwards, so the returned reference stays valid.
  // The check for --models walks this same table, and an option added here is refused beside
  // --models unless it is exempted there.
  static const std::vector<OptionRow> kOptions = {
      {"--feed", "MODEL", FeedModelList()},
      {"--models", "", "list the models --feed takes, each with its syntax and help, instead"},
      {"--fd", "R", "the budget at this F/D"},
      {"--fd-range", "FROM:TO:STEP", "the budget at each of these F/D (default 0.3:1.0:0.05)"},
      {"--frequency", "F",
       "frequency in GHz, or with MHz or GHz; needed for " + NeedingFrequency()},
      {"--band", "NAME", "a band preset instead of --frequency"},
      {"--diameter", "M", "dish diameter in m, for the blockage"},
      {"--blockage", "M", "diameter of the feed's shadow in m (default: the horn's, the can's)"},
      {"--plot", "FILE", "the budget and the pattern drawn in FILE.svg or FILE.png, a new file"},
      {"--format", "FORMAT", "text (default), json or csv"},
      {"--output", "FILE", "write to FILE, a new file (an existing one is never replaced)"},
  };
  return kOptions;
}

// Options are checked before the design is run, and the plot is drawn last because it needs the
// finished report.
DesignOutput ProduceFeed(const OptionValues& values, const ReportDateSource&) {
  const OutputChoice output = ReadOutputChoice(values);
  if (values.Has("--models")) {
    for (const OptionRow& option : FeedSubcommandOptions()) {
      if (option.name != "--models" && option.name != "--format" && option.name != "--output" &&
          values.Has(option.name)) {
        throw UsageError{"--models lists the feed models; " + option.name + " is not for it"};
      }
    }
    return {FeedModelsListing(output.format), {}};
  }
  if (!values.Has("--feed")) throw UsageError{"give --feed"};
  GivenInputs given;
  FeedTableInputs inputs;
  // The result can be dereferenced because it is empty only without --feed, which was refused just
  // above.
  inputs.feed = *ReadFeedInputs(values, given);
  if (!values.OneOf({"--frequency", "--band"}, false).empty()) {
    const GivenValue frequency = ReadFrequency(values);
    if (!(frequency.value > 0))
      throw UsageError{frequency.option + " " + frequency.shown + " is not above 0 GHz"};
    given[DesignInput::Frequency] = frequency;
    inputs.frequencyGhz = frequency.value;
  }
  if (values.Has("--diameter")) {
    const GivenValue diameter = ReadGivenValue(values, "--diameter", ValueKind::LengthM);
    if (!(diameter.value > 0))
      throw UsageError{"--diameter " + diameter.shown + " is not above 0 m"};
    given[DesignInput::Diameter] = diameter;
    inputs.diameterM = diameter.value;
  } else if (values.Has("--blockage")) {
    // A shadow counts only in proportion to a dish, so its diameter alone can't give a blockage.
    throw UsageError{"--blockage needs --diameter, the dish it shades"};
  }
  const std::string rows = values.OneOf({"--fd", "--fd-range"}, false);
  if (rows == "--fd") {
    const GivenValue fd = ReadGivenValue(values, "--fd", ValueKind::Ratio);
    // Called only for its checks; the value it returns is the one already held.
    BudgetRatio("--fd", fd.shown, fd.value);
    given[DesignInput::FeedFdRatio] = fd;
    inputs.fdRatios = {fd.value};
  } else if (rows == "--fd-range") {
    // A range has no single value, so the number is recorded as 0 and the typed text stands for it
    // in messages. The default rows are recorded in the same way below.
    given[DesignInput::FeedFdRatio] = GivenValue{"--fd-range", values.Text("--fd-range"), 0};
    inputs.fdRatios = FdRange(values.Text("--fd-range"));
  } else {
    given[DesignInput::FeedFdRatio] = GivenValue{"the F/D row", "0.3:1.0:0.05", 0};
    inputs.fdRatios = DefaultFdRows(inputs.feed);
  }
  std::optional<PlotFormat> plot;
  if (values.Has("--plot")) plot = PlotFormatNamed(values.Text("--plot"));

  FeedTable table = DesignOrRefusal(DesignFeedTable(inputs), given);
  // The pattern has to be sampled before the table is moved into the report on the next line.
  std::vector<FeedPatternRow> patternRows = FeedPatternRows(table.feed.pattern);
  const FeedTableReport report{values.Text("--feed"), std::move(table), BestExponentFor(inputs),
                               std::move(patternRows)};
  DesignOutput produced{RenderFeedTable(report, output), {}, {}};
  const bool text = output.format == OutputFormat::Text;
  // The shown form is made from the text report whatever the format asked for. JSON and CSV
  // therefore render the text once more, while a text run reuses what it has.
  produced.shown =
      ShownJson(ShownOfText(text ? produced.text : RenderFeedTable(report, OutputChoice{})));
  if (plot) produced.files.push_back(PlotFile(values.Text("--plot"), *plot, report, inputs));
  return produced;
}

}  // namespace tarvone
