/*
 * Draws how a feed's gain and G/T change with the dish's F/D. NoisePlotFile picks the range,
 * SampleAt recomputes the efficiency budget and the station noise at evenly spaced points, and
 * Best refines the peak of each curve from those samples. The request must carry a feed, a dish
 * and an F/D, since all three are read without a test.
 */
#include "design_cli/noise_plot_file.h"

#include <algorithm>
#include <functional>

#include "design_cli/plot_file_name.h"
#include "feed/efficiency_budget.h"
#include "feed/golden_section.h"
#include "feed_plot/noise_plot.h"
#include "noise/station_noise.h"
#include "number_text/fixed_text.h"
#include "numeric/portable_math.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

// Steps, not points: the curve gets 121 samples, 0.00625 apart when the range is 0.25 to 1.
constexpr int kSamples = 120;

// The feed's budget on this dish at another F/D: the same diameter, frequency, surface and
// shadow.
NoisePlotSample SampleAt(const NoiseRequest& request, Extended fd) {
  const FeedBudgetDesign& feed = *request.feed;
  BudgetDish on;
  on.fd = fd;
  on.diameterM = request.station.diameterM;
  on.wavelengthM = request.dish->wavelengthM;
  // A surface without an rms value counts as free of error. The value is in mm and the budget
  // takes m, so 0.5 mm goes in as 0.0005.
  on.surfaceRmsM = request.dish->surface.rmsMm.value_or(0) / 1000;
  on.shadowM = feed.result.shadowM;
  const EfficiencyBudget budget = ComputeBudget(feed.feed.pattern, on);
  const noise::StationNoise station =
      noise::ComputeStationNoise(WithFeedBudget(request.station, budget));
  return {fd, station.gainDbi, station.gOverTDbk};
}

// The F/D between from and to where value is largest, by golden section about the best
// sample.
NoisePlotBest Best(const std::vector<NoisePlotSample>& samples,
                   const std::function<Extended(Extended)>& value,
                   Extended NoisePlotSample::*member) {
  // samples must not be empty and must run in order of F/D. Among equal samples the lowest F/D
  // wins.
  std::size_t at = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i].*member > samples[at].*member) at = i;
  }
  // The search runs between the best sample's two neighbours, held inside the list: if the first
  // sample is best, it runs from the first to the second.
  const Extended a = samples[at > 0 ? at - 1 : at].fd;
  const Extended b = samples[std::min(at + 1, samples.size() - 1)].fd;
  int steps = 0;
  // Stops once the bracket is 1e-6 wide or less, with 40 steps as the upper bound. Golden section
  // keeps about 0.618 of the bracket per step, so one 0.0125 wide needs about 20.
  const Extended best = GoldenSectionPeak(value, a, b, [&steps](Extended from, Extended to) {
    return steps++ >= 40 || !(to - from > 1e-6L);
  });
  const Extended there = value(best);
  // The ends of the range are candidates too: a figure may rise to the range's end.
  if (samples[at].*member > there) return {samples[at].fd, samples[at].*member};
  return {best, there};
}

std::string Number(Extended value, int decimals) {
  return FixedText(value, 0, decimals, Ties::AwayFromZero);
}

}  // namespace

// The format is dropped; the call is made for the UsageError that a wrong ending raises.
void CheckNoisePlotName(const std::string& path) {
  PlotFormatNamed(path);
}

OutputFile NoisePlotFile(const std::string& path, const NoiseRequest& request) {
  const PlotFormat format = PlotFormatNamed(path);
  const FeedPattern& pattern = request.feed->feed.pattern;
  const Extended fd = *request.fdRatio;
  // From F/D 0.25, or where the rim comes within a measured pattern, to 1 or beyond the
  // dish's own and the feed's best.
  const Extended least = 1 / (4 * portable::Tan(pattern.EndAngle() / 2));
  // A rim at angle t from the axis, seen from the focus, belongs to F/D 1 / (4 tan(t / 2)), so a
  // pattern ending at 60 degrees reaches down to 0.433. The factor 1 + 1e-9 keeps rounding from
  // putting the rim just outside the pattern. The dish's own F/D stays in the range even when it
  // lies lower. At the top, F/D 0.9 with a best of 0.7 gives 1.25 x 0.9 = 1.125.
  const Extended from = std::min(std::max<Extended>(0.25L, least * (1 + 1e-9L)), fd);
  const Extended to =
      std::max<Extended>(1.0L, 1.25L * std::max(fd, request.feed->result.bestFd.value));
  NoisePlotRequest plot;
  for (int i = 0; i <= kSamples; ++i) {
    plot.samples.push_back(SampleAt(request, from + (to - from) * i / kSamples));
  }
  plot.bestGain = Best(
      plot.samples, [&](Extended f) { return SampleAt(request, f).gainDbi; },
      &NoisePlotSample::gainDbi);
  plot.bestGOverT = Best(
      plot.samples, [&](Extended f) { return SampleAt(request, f).gOverTDbk; },
      &NoisePlotSample::gOverTDbk);
  plot.fd = fd;
  const noise::StationInputs& s = request.station;
  plot.title = "Noise: feed " + request.feedModel + " on " + Number(s.diameterM, 2) + " m at " +
               Number(request.frequencyGhz, 3) + " GHz";
  plot.subtitle = "Feed: " + request.feed->feed.description;
  plot.conditions = "LNA " + Number(s.receiver.lnaK, 1) + " K, line " +
                    Number(s.receiver.lineLossDb, 2) + " dB, sky " + Number(s.around.skyK, 1) +
                    " K, ground " + Number(s.around.groundK, 0) + " K seen by " +
                    Number(100 * s.around.groundShare, 0) + " % of the spill";
  if (request.hasMesh) plot.conditions += ", mesh " + Number(request.meshLeakageDb, 1) + " dB";
  plot.footer = std::string("tarvone ") + TARVONE_VERSION;
  std::string error;
  std::string bytes = FeedPlotBytes(NoisePlotSheet(plot), format, error);
  if (!error.empty()) throw UsageError{"--plot " + path + ": " + error};
  return OutputFile{"--plot", path, std::move(bytes)};
}

}  // namespace tarvone
