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
  Extended power_w = 0;
  Extended bandwidth_hz = 0;
  Extended distance_m = 384400e3L;
};

struct StationInputs {
  Extended frequency_hz = 0;
  Extended diameter_m = 0;
  Extended efficiency = 0.55L;  // the whole aperture efficiency, spillover included
  Extended spillover = 1;
  Extended mesh_leakage = 0;  // the power share through the mesh, 10^(dB / 10)
  Surroundings around;
  Receiver receiver;
  std::optional<Extended> flux_sfu;  // the sun's at this frequency
  Extended sun_deg = 0.5L;
  BeamCorrection correction = BeamCorrection::Disc;
  Extended moon_k = 225;
  Extended moon_deg = 0.518L;
  std::optional<EchoInputs> echo;
  std::optional<Extended> measured_rise_db;  // needs flux_sfu
};

struct SunFigures {
  Extended flux_sfu = 0;
  Extended correction = 1;
  Extended t_sun_k = 0;
  Extended rise_db = 0;
};

struct MoonFigures {
  Extended flux_jy = 0;
  Extended correction = 1;  // always the disc's
  Extended t_moon_k = 0;
  Extended rise_db = 0;
};

struct EchoFigures {
  Extended path_loss_db = 0;
  Extended snr_db = 0;
};

// What a measured sun rise says: the G/T, the T_sys it means at the modelled gain, and
// the efficiency it means with the modelled receiver and surroundings.
struct MeasuredFigures {
  Extended rise_db = 0;
  Extended g_over_t_dbk = 0;
  Extended t_sys_k = 0;
  Extended efficiency = 0;
};

struct StationNoise {
  Extended wavelength_m = 0;
  Extended gain_dbi = 0;
  Extended hpbw_deg = 0;
  Extended effective_area_m2 = 0;
  Extended sky_k = 0;
  Extended t_antenna_k = 0;
  Extended t_line_k = 0;  // the line's own, (L - 1) T_line
  Extended t_lna_k = 0;
  Extended t_sys_k = 0;
  Extended g_over_t_dbk = 0;
  std::optional<SunFigures> sun;
  MoonFigures moon;
  std::optional<EchoFigures> echo;
  std::optional<MeasuredFigures> measured;
};

StationNoise ComputeStationNoise(const StationInputs& in);

}  // namespace tarvone::noise
