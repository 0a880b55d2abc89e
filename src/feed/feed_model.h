// The feeds a builder can name (the table of them is feed/feed_models.h), each as its
// pattern with a line that says what it was taken to be, and the budget of a feed on a
// dish with the best F/D (and, for cos^N, the best N) beside it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "feed/efficiency_budget.h"
#include "feed/feed_models.h"
#include "feed/feed_pattern.h"

namespace tarvone {

// The published W2IMU horn: -10 dB at 54 degrees off its axis, a full beamwidth of 108.
inline constexpr Extended kW2imuBeamwidthDeg = 108.0L;
// A -10 dB full beamwidth the cos^N model can give: above 0 and under 180 degrees (cos^N
// has nothing beyond 90), and no narrower than 10 (N = 262; the dish would be F/D 5).
inline constexpr Extended kLeastBeamwidthDeg = 10.0L;
inline constexpr Extended kBeamwidthBelowDeg = 180.0L;
// The open waveguide carries TE11 from k a = 1.8412 (0.586 wavelengths across) and also
// TM01 from 2.4048 (0.766), which this model leaves out.
Extended Te11CutOffWavelengths();
Extended Tm01CutOffWavelengths();

// The feed at this wavelength (needed by the models whose entry says so). The inputs are
// within their limits: N above 0, a beamwidth from 10 to under 180, a can above the TE11
// cut-off, a pattern of two samples or more.
Feed MakeFeed(const FeedInputs& inputs, Extended wavelengthM);

struct FeedBudgetResult {
  EfficiencyBudget budget;
  Extended shadowM = 0;      // the central shadow the blockage is for; 0 for none
  std::string shadowSource;  // "given", "the can's diameter", "the horn's diameter B"
  BestFit bestFd;
  std::optional<BestFit> bestExponent;  // cos and bw10 only: the N for this F/D
  Extended bestExponentBeamwidthDeg = 0;
};

// The shadow --blockage gives, else the model's own (the can's diameter, or for w2imu
// the horn's: hornM, 0 when unknown, asked only then). None on a dish of unknown diameter.
// wavelengthM, 0 when unknown, sizes a shadow that scales with it (a helix's ground plane).
FeedShadow ChooseShadow(const FeedInputs& inputs, const std::function<Extended()>& hornM,
                        Extended diameterM, Extended wavelengthM = 0);
FeedShadow ChooseShadow(const FeedInputs& inputs, Extended hornM, Extended diameterM,
                        Extended wavelengthM = 0);

// The budget of the feed on a dish. dish.shadowM is the shadow when the inputs give
// none and the model has one of its own (the horn's outer diameter for w2imu).
FeedBudgetResult FeedBudgetOn(const Feed& feed, const FeedInputs& inputs, BudgetDish dish);

}  // namespace tarvone
