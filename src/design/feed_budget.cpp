#include "design/feed_budget.h"

#include <string>

#include "calc/dish.h"
#include "design/horn_design.h"
#include "design/limit_check.h"
#include "number_text/fixed_text.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

constexpr Extended kSpeedOfLight = 299792458.0L;  // m/s

// What the feed's model needs of the frequency: the frequency itself, and its limits there
// (a can must carry TE11 and be no more than ten wavelengths across).
std::optional<Refusal> CheckFeed(const FeedInputs& inputs, std::optional<Extended> wavelength) {
  const FeedModelEntry& model = FeedModelOf(inputs.model);
  if (!wavelength) {
    if (model.needsFrequency.empty()) return std::nullopt;
    return Refusal{DesignInput::Feed, "needs the frequency", std::nullopt,
                   ": " + std::string(model.needsFrequency)};
  }
  if (!model.limitAt) return std::nullopt;
  if (auto limit = model.limitAt(inputs, *wavelength)) {
    return Refusal{DesignInput::Feed, limit->what, std::nullopt, limit->why};
  }
  return std::nullopt;
}

// A measured pattern must reach the rim: nothing is known of the feed beyond it.
std::optional<Refusal> CheckRim(const Feed& feed, Extended fd, DesignInput input) {
  const Extended rim = RimHalfAngle(fd);
  if (rim <= feed.pattern.EndAngle() * (1 + 1e-15L)) return std::nullopt;
  const Extended degree = kPiExtended / 180;
  const Extended leastFd = FdOfRimHalfAngle(feed.pattern.EndAngle());
  return Refusal{
      input,
      "puts the rim at " + FixedText(rim / degree, 0, 1, Ties::ToEven) +
          " degrees off the feed's axis, beyond its pattern's end at " +
          FixedText(feed.pattern.EndAngle() / degree, 0, 1, Ties::ToEven) + " degrees",
      std::nullopt,
      " (an F/D of at least " + FixedText(leastFd, 0, 3, Ties::ToEven) + " is within it)"};
}

std::optional<Refusal> CheckShadow(const FeedInputs& inputs, std::optional<Extended> diameter) {
  if (!inputs.shadowM) return std::nullopt;
  if (!(*inputs.shadowM >= 0)) {
    return Refusal{DesignInput::Blockage, "is negative", std::nullopt, ""};
  }
  if (diameter && !(*inputs.shadowM < *diameter)) {
    return Refusal{DesignInput::Blockage, "is not smaller than", DesignInput::Diameter,
                   ": the shadow would cover the whole dish"};
  }
  return std::nullopt;
}

// The shadow a feed casts of its own (a can's diameter, the W2IMU horn's) must leave some
// of the dish lit, as a --blockage given must.
std::optional<Refusal> CheckOwnShadow(const FeedShadow& shadow, Extended diameter) {
  if (shadow.diameterM > 0 && !(shadow.diameterM < diameter)) {
    return Refusal{DesignInput::Feed,
                   "casts a shadow " + FixedText(shadow.diameterM, 0, 3, Ties::ToEven) +
                       " m across (" + shadow.source + "), not smaller than",
                   DesignInput::Diameter, "; give a smaller shadow with --blockage"};
  }
  return std::nullopt;
}

// A pattern so narrow that all of its field falls within the shadow leaves the dish no
// efficiency at all, and so no gain in dB to give.
std::optional<Refusal> CheckLit(const EfficiencyBudget& budget) {
  if (budget.total > 0) return std::nullopt;
  return Refusal{DesignInput::Feed,
                 "leaves this dish no efficiency: its field falls within the feed's shadow",
                 std::nullopt, ""};
}

}  // namespace

Designed<FeedBudgetDesign> FeedBudget(const DishDesign& dish, const FeedInputs& inputs) {
  const Extended wavelengthM = dish.wavelengthM;
  const Extended diameterM = dish.diameterM;
  const Extended fdRatio = dish.fdRatio;
  if (auto refusal = CheckFeed(inputs, wavelengthM)) return *refusal;
  if (auto refusal = CheckShadow(inputs, diameterM)) return *refusal;
  const Extended hornM = dish.horn.diameterBMm / 1000;
  if (auto refusal =
          CheckOwnShadow(ChooseShadow(inputs, hornM, diameterM, wavelengthM), diameterM)) {
    return *refusal;
  }
  Feed feed = MakeFeed(inputs, wavelengthM);
  if (auto refusal = CheckRim(feed, fdRatio, DesignInput::Feed)) return *refusal;
  BudgetDish on;
  on.fd = fdRatio;
  on.diameterM = diameterM;
  on.wavelengthM = wavelengthM;
  on.surfaceRmsM = dish.surface.rmsMm.value_or(0) / 1000;
  on.shadowM = hornM;  // w2imu's own shadow: the dish's horn
  FeedBudgetResult result = FeedBudgetOn(feed, inputs, on);
  if (auto refusal = CheckLit(result.budget)) return *refusal;
  return FeedBudgetDesign{std::move(feed), std::move(result)};
}

Designed<FeedTable> DesignFeedTable(const FeedTableInputs& inputs) {
  // The frequency within the screens' 0.1 to 50 GHz, as for every design: far beyond it a
  // can is so many wavelengths across that its pattern takes minutes to integrate.
  if (inputs.frequencyGhz) {
    if (auto refusal = CheckWithin(DesignInput::Frequency, *inputs.frequencyGhz,
                                   kFrequencyLimitsGhz, kFrequencyWords)) {
      return *refusal;
    }
  }
  std::optional<Extended> wavelength;
  if (inputs.frequencyGhz) wavelength = kSpeedOfLight / (*inputs.frequencyGhz * 1e9L);
  if (auto refusal = CheckFeed(inputs.feed, wavelength)) return *refusal;
  if (auto refusal = CheckShadow(inputs.feed, inputs.diameterM)) return *refusal;
  FeedTable table{MakeFeed(inputs.feed, wavelength.value_or(0)), {}, {}, 0, "none", wavelength};
  for (const Extended fd : inputs.fdRatios) {
    if (auto refusal = CheckRim(table.feed, fd, DesignInput::FeedFdRatio)) return *refusal;
  }
  // w2imu's own shadow is the horn at this frequency, by the horn screen's scaled design.
  const auto hornM = [&inputs]() -> Extended {
    if (!inputs.frequencyGhz) return 0;
    const Designed<HornDesign> horn = DesignHorn(HornInputs{*inputs.frequencyGhz, std::nullopt});
    if (const auto* design = std::get_if<HornDesign>(&horn)) return design->diameterBMm / 1000;
    return 0;
  };
  const FeedShadow shadow =
      ChooseShadow(inputs.feed, hornM, inputs.diameterM.value_or(0), wavelength.value_or(0));
  if (inputs.diameterM) {
    if (auto refusal = CheckOwnShadow(shadow, *inputs.diameterM)) return *refusal;
  }
  table.shadowM = shadow.diameterM;
  table.shadowSource = shadow.source;
  for (const Extended fd : inputs.fdRatios) {
    BudgetDish on;
    on.fd = fd;
    on.diameterM = inputs.diameterM.value_or(0);
    on.wavelengthM = wavelength.value_or(0);
    on.shadowM = shadow.diameterM;
    table.rows.push_back({fd, ComputeBudget(table.feed.pattern, on)});
    if (auto refusal = CheckLit(table.rows.back().budget)) return *refusal;
  }
  table.bestFd = BestFd(table.feed.pattern);
  return table;
}

}  // namespace tarvone
