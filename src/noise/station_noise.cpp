#include "noise/station_noise.h"

#include "noise/dish_aperture.h"
#include "noise/moon_echo.h"
#include "noise/physical_constants.h"

namespace tarvone::noise {

StationNoise ComputeStationNoise(const StationInputs& in) {
  StationNoise out;
  const Extended lambda = kSpeedOfLight / in.frequency_hz;
  out.wavelength_m = lambda;
  out.gain_dbi = GainDbi(in.efficiency, in.diameter_m, lambda);
  out.hpbw_deg = HalfPowerBeamwidthDeg(in.diameter_m, lambda);
  out.effective_area_m2 = EffectiveArea(out.gain_dbi, lambda);
  out.sky_k = in.around.sky_k;
  out.t_antenna_k = AntennaTemperature(in.spillover, in.mesh_leakage, in.around);
  out.t_line_k = LineNoise(in.receiver);
  out.t_lna_k = in.receiver.lna_k;
  out.t_sys_k = SystemTemperature(out.t_antenna_k, in.receiver);
  out.g_over_t_dbk = out.gain_dbi - DbFromRatio(out.t_sys_k);

  if (in.flux_sfu) {
    SunFigures sun;
    sun.flux_sfu = *in.flux_sfu;
    sun.correction = SourceSizeCorrection(in.correction, in.sun_deg, out.hpbw_deg);
    sun.t_sun_k = SourceTemperature(sun.flux_sfu, out.effective_area_m2, sun.correction);
    sun.rise_db = RiseDb(sun.t_sun_k, out.t_sys_k);
    out.sun = sun;
    if (in.measured_rise_db) {
      MeasuredFigures measured;
      measured.rise_db = *in.measured_rise_db;
      measured.g_over_t_dbk =
          GOverTFromRise(measured.rise_db, sun.flux_sfu, lambda, sun.correction);
      measured.t_sys_k = sun.t_sun_k / (RatioFromDb(measured.rise_db) - 1);
      const Extended gain = RatioFromDb(measured.g_over_t_dbk) * out.t_sys_k;
      measured.efficiency = EfficiencyOfGain(gain, in.diameter_m, lambda);
      out.measured = measured;
    }
  }

  // The moon's flux counts both polarisations; the dish takes one, as of the sun's.
  out.moon.flux_jy = ThermalDiscFlux(in.moon_k, in.moon_deg, lambda) / kJansky;
  out.moon.correction = SourceSizeCorrection(BeamCorrection::Disc, in.moon_deg, out.hpbw_deg);
  out.moon.t_moon_k = SourceTemperature(out.moon.flux_jy * kJansky / kSolarFluxUnit,
                                        out.effective_area_m2, out.moon.correction);
  out.moon.rise_db = RiseDb(out.moon.t_moon_k, out.t_sys_k);

  if (in.echo) {
    EchoFigures echo;
    echo.path_loss_db = EchoPathLossDb(in.echo->distance_m, lambda);
    echo.snr_db = EchoSignalToNoiseDb(in.echo->power_w, out.gain_dbi, echo.path_loss_db,
                                      out.t_sys_k, in.echo->bandwidth_hz);
    out.echo = echo;
  }
  return out;
}

}  // namespace tarvone::noise
