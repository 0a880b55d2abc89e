/*
 * Works out a station's figures in order of need: wavelength, dish, noise temperatures, then the
 * sun, moon and echo that build on them. The sun is filled in only when a flux is given, and the
 * measured figures only when a rise is given as well. The echo is optional too, while the moon is
 * computed on each call.
 */
#include "noise/station_noise.h"

#include "noise/dish_aperture.h"
#include "noise/moon_echo.h"
#include "noise/physical_constants.h"

namespace tarvone::noise {

StationNoise ComputeStationNoise(const StationInputs& in) {
  StationNoise out;
  const Extended lambda = kSpeedOfLight / in.frequencyHz;
  out.wavelengthM = lambda;
  out.gainDbi = GainDbi(in.efficiency, in.diameterM, lambda);
  out.hpbwDeg = HalfPowerBeamwidthDeg(in.diameterM, lambda);
  out.effectiveAreaM2 = EffectiveArea(out.gainDbi, lambda);
  out.skyK = in.around.skyK;
  out.tAntennaK = AntennaTemperature(in.spillover, in.meshLeakage, in.around);
  out.tLineK = LineNoise(in.receiver);
  out.tLnaK = in.receiver.lnaK;
  out.tSysK = SystemTemperature(out.tAntennaK, in.receiver);
  out.gOverTDbk = out.gainDbi - DbFromRatio(out.tSysK);

  if (in.fluxSfu) {
    SunFigures sun;
    sun.fluxSfu = *in.fluxSfu;
    sun.correction = SourceSizeCorrection(in.correction, in.sunDeg, out.hpbwDeg);
    sun.tSunK = SourceTemperature(sun.fluxSfu, out.effectiveAreaM2, sun.correction);
    sun.riseDb = RiseDb(sun.tSunK, out.tSysK);
    out.sun = sun;
    // Nested under the sun because a measured rise can be read only with the flux, size correction
    // and temperature found there.
    if (in.measuredRiseDb) {
      MeasuredFigures measured;
      measured.riseDb = *in.measuredRiseDb;
      measured.gOverTDbk = GOverTFromRise(measured.riseDb, sun.fluxSfu, lambda, sun.correction);
      // The rise is (T_sun + T_sys) / T_sys, so a ratio of 2, about 3.01 dB, means T_sys equals
      // T_sun. The rise must be above 0 dB, where the divisor reaches 0.
      measured.tSysK = sun.tSunK / (RatioFromDb(measured.riseDb) - 1);
      // Uses the computed system temperature, not the measured one just above. The two results are
      // separate readings of one rise: tSysK takes the computed dish area as given, efficiency the
      // computed noise.
      const Extended gain = RatioFromDb(measured.gOverTDbk) * out.tSysK;
      measured.efficiency = EfficiencyOfGain(gain, in.diameterM, lambda);
      out.measured = measured;
    }
  }

  // The moon's flux counts both polarisations; the dish takes one, as of the sun's.
  out.moon.fluxJy = ThermalDiscFlux(in.moonK, in.moonDeg, lambda) / kJansky;
  out.moon.correction = SourceSizeCorrection(BeamCorrection::Disc, in.moonDeg, out.hpbwDeg);
  // SourceTemperature is given solar flux units, as for the sun, so the moon's janskys are
  // converted first: 10000 Jy is 1 SFU.
  out.moon.tMoonK = SourceTemperature(out.moon.fluxJy * kJansky / kSolarFluxUnit,
                                      out.effectiveAreaM2, out.moon.correction);
  out.moon.riseDb = RiseDb(out.moon.tMoonK, out.tSysK);

  if (in.echo) {
    EchoFigures echo;
    echo.pathLossDb = EchoPathLossDb(in.echo->distanceM, lambda);
    echo.snrDb = EchoSignalToNoiseDb(in.echo->powerW, out.gainDbi, echo.pathLossDb, out.tSysK,
                                     in.echo->bandwidthHz);
    out.echo = echo;
  }
  return out;
}

}  // namespace tarvone::noise
