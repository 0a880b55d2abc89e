// tarvone noise's answer as text, JSON or CSV: the station's figures under their headings,
// the model they come from line by line, the notes, and with --compare-feeds every feed
// model on the dish sorted by G/T.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design_cli/design_inputs.h"
#include "design_cli/noise_request.h"
#include "noise/station_noise.h"

namespace tarvone {

// One feed model on the dish, as the comparison lists it.
struct FeedComparisonRow {
  std::string model;  // as --feed takes it: "cos:2.31", "w2imu", "can:178.2mm"
  std::string description;
  Extended efficiency = 0;
  Extended spillover = 0;
  Extended tAntennaK = 0;
  Extended gainDbi = 0;
  Extended gOverTDbk = 0;
  std::optional<Extended> sunYDb;  // with the sun's flux
  std::string note;                // for the notes: why the model is as it is
};

struct NoiseReport {
  const NoiseRequest* request = nullptr;
  noise::StationNoise station;
  std::optional<std::vector<FeedComparisonRow>> feeds;  // sorted by G/T, best first
  bool inches = false;                                  // --units in: the diameter in inches too
};

std::string RenderNoiseReport(const NoiseReport& report, const OutputChoice& choice);

// The model line by line, as the text and the JSON's "model" give it.
std::vector<std::string> NoiseModelLines(const NoiseReport& report);

}  // namespace tarvone
