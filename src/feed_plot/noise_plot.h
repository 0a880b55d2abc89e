// One sheet that shows how a feed's dish hears against its F/D: the gain beside G/T, each
// with the F/D where it is best marked, and the dish's own F/D. The figures come in as
// samples, so the drawing knows nothing of how they were worked out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "feed_plot/feed_plot.h"
#include "template/sheet.h"

namespace tarvone {

struct NoisePlotSample {
  Extended fd = 0;
  Extended gainDbi = 0;
  Extended gOverTDbk = 0;
};

struct NoisePlotBest {
  Extended fd = 0;
  Extended value = 0;
};

struct NoisePlotRequest {
  std::string title;                     // "Noise: feed cos:2 on 3 m at 1.296 GHz"
  std::string subtitle;                  // what the feed was taken to be
  std::string conditions;                // the receiver, the sky, the ground and the mesh
  std::string footer;                    // the program and version
  std::vector<NoisePlotSample> samples;  // rising F/D
  NoisePlotBest bestGain;
  NoisePlotBest bestGOverT;
  std::optional<Extended> fd;  // the dish's
};

templates::Sheet NoisePlotSheet(const NoisePlotRequest& request);

}  // namespace tarvone
