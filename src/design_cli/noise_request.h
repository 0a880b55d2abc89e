// tarvone noise's options read into the station's inputs: the dish's efficiency and
// spillover from a feed's budget on the designed dish or as given, the mesh's leakage from
// the mesh calculation or as given, the sky, the ground, the receiver, the sun, the moon and
// the echo path. Every value is checked against its limit here, so the station's figures
// are finite; a refusal is a UsageError that names the option, the limit and why.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/dish_design.h"
#include "design/feed_budget.h"
#include "design_cli/design_inputs.h"
#include "noise/station_noise.h"
#include "options/option_table.h"

namespace tarvone {

struct NoiseRequest {
  noise::StationInputs station;
  GivenInputs given;
  Extended frequencyGhz = 0;
  // Where the dish's figures came from, in a few words for the text and the JSON.
  std::string efficiencySource;
  std::string spilloverSource;
  std::string skySource;
  std::string meshSource;
  Extended meshLeakageDb = 0;  // 0 without a mesh
  bool hasMesh = false;
  std::string correctionName = "disc";
  std::string fluxSource;  // "--flux" or "interpolated log-log from ..."
  std::optional<Extended> fdRatio;
  std::optional<DishDesign> dish;  // with --fd
  std::optional<FeedInputs> feedInputs;
  std::string feedModel;  // --feed as given
  std::optional<FeedBudgetDesign> feed;
  std::vector<std::string> notes;
};

// The options of tarvone noise but the output's and --compare-feeds, --plot.
const std::vector<OptionRow>& NoiseInputOptions();

NoiseRequest ReadNoiseRequest(const OptionValues& values);

// The station's inputs with another feed's budget on the same dish in place of the
// request's efficiency and spillover.
noise::StationInputs WithFeedBudget(const noise::StationInputs& station,
                                    const EfficiencyBudget& budget);

}  // namespace tarvone
