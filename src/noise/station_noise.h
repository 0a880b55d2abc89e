// A receiving station's noise as one value: the dish (its efficiency, spillover and mesh
// leakage, however they were found), the sky and the ground around it and the receiver in;
// the gain, the system noise temperature, G/T, the sun's and the moon's rise and, with a
// transmitter, the moon echo's S/N out. The inputs are within their limits (the command
// line refuses others), so every figure is finite.
#pragma once

#include <optional>

#include "noise/antenna_noise.h"
#include "noise/receiver_noise.h"
#include "noise/sun_noise.h"
#include "numeric/extended.h"

namespace tarvone::noise {

struct EchoInputs {
  Extended powerW = 0;
  Extended bandwidthHz = 0;
  Extended distanceM = 384400e3L;
};

struct StationInputs {
  Extended frequencyHz = 0;
  Extended diameterM = 0;
  Extended efficiency = 0.55L;  // the whole aperture efficiency, spillover included
  Extended spillover = 1;
  Extended meshLeakage = 0;  // the power share through the mesh, 10^(dB / 10)
  Surroundings around;
  Receiver receiver;
  std::optional<Extended> fluxSfu;  // the sun's at this frequency
  Extended sunDeg = 0.5L;
  BeamCorrection correction = BeamCorrection::Disc;
  Extended moonK = 225;
  Extended moonDeg = 0.518L;
  std::optional<EchoInputs> echo;
  std::optional<Extended> measuredRiseDb;  // needs flux_sfu
};

struct SunFigures {
  Extended fluxSfu = 0;
  Extended correction = 1;
  Extended tSunK = 0;
  Extended riseDb = 0;
};

struct MoonFigures {
  Extended fluxJy = 0;
  Extended correction = 1;  // always the disc's
  Extended tMoonK = 0;
  Extended riseDb = 0;
};

struct EchoFigures {
  Extended pathLossDb = 0;
  Extended snrDb = 0;
};

// What a measured sun rise says: the G/T, the T_sys it means at the modelled gain, and
// the efficiency it means with the modelled receiver and surroundings.
struct MeasuredFigures {
  Extended riseDb = 0;
  Extended gOverTDbk = 0;
  Extended tSysK = 0;
  Extended efficiency = 0;
};

struct StationNoise {
  Extended wavelengthM = 0;
  Extended gainDbi = 0;
  Extended hpbwDeg = 0;
  Extended effectiveAreaM2 = 0;
  Extended skyK = 0;
  Extended tAntennaK = 0;
  Extended tLineK = 0;  // the line's own, (L - 1) T_line
  Extended tLnaK = 0;
  Extended tSysK = 0;
  Extended gOverTDbk = 0;
  std::optional<SunFigures> sun;
  MoonFigures moon;
  std::optional<EchoFigures> echo;
  std::optional<MeasuredFigures> measured;
};

StationNoise ComputeStationNoise(const StationInputs& in);

}  // namespace tarvone::noise
