#include "noise/sun_noise.h"

#include "noise/physical_constants.h"
#include "noise/receiver_noise.h"
#include "numeric/extended_math.h"
#include "numeric/portable_math.h"

namespace tarvone::noise {

namespace {

constexpr Extended kEmpiricalCoefficient = 0.38L;

}  // namespace

Extended SourceSizeCorrection(BeamCorrection kind, Extended source_deg, Extended beam_deg) {
  const Extended ratio = source_deg / beam_deg;
  const Extended squared = ratio * ratio;
  switch (kind) {
    case BeamCorrection::Disc: {
      const Extended x = portable::Log(2.0L) * squared;
      return x / (1 - portable::Exp(-x));
    }
    case BeamCorrection::Empirical:
      return 1 + kEmpiricalCoefficient * squared;
    case BeamCorrection::None:
      break;
  }
  return 1;
}

Extended InterpolatedFlux(Extended f_hz, Extended f1_hz, Extended s1, Extended f2_hz, Extended s2) {
  const Extended exponent = portable::Log(f_hz / f2_hz) / portable::Log(f1_hz / f2_hz);
  return s2 * portable::Pow(s1 / s2, exponent);
}

Extended SourceTemperature(Extended flux_sfu, Extended effective_area_m2, Extended correction) {
  return flux_sfu * kSolarFluxUnit * effective_area_m2 / (2 * kBoltzmann * correction);
}

Extended RiseDb(Extended source_k, Extended system_k) {
  return DbFromRatio(1 + source_k / system_k);
}

Extended GOverTFromRise(Extended rise_db, Extended flux_sfu, Extended wavelength_m,
                        Extended correction) {
  const Extended excess = RatioFromDb(rise_db) - 1;
  return DbFromRatio(excess * 8 * kPiExtended * kBoltzmann * correction /
                     (flux_sfu * kSolarFluxUnit * wavelength_m * wavelength_m));
}

}  // namespace tarvone::noise
