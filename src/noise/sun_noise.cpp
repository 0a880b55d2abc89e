/*
 * Source flux becomes an antenna temperature, reduced by the size correction, and then a rise in
 * dB over the system temperature. GOverTFromRise inverts that chain, so it needs the same
 * correction.
 */
#include "noise/sun_noise.h"

#include "noise/physical_constants.h"
#include "noise/receiver_noise.h"
#include "numeric/extended_math.h"
#include "numeric/portable_math.h"

namespace tarvone::noise {

namespace {

constexpr Extended kEmpiricalCoefficient = 0.38L;

}  // namespace

Extended SourceSizeCorrection(BeamCorrection kind, Extended sourceDeg, Extended beamDeg) {
  const Extended ratio = sourceDeg / beamDeg;
  const Extended squared = ratio * ratio;
  switch (kind) {
    case BeamCorrection::Disc: {
      // A source as wide as the beam gives x = 0.693 and K = 0.693 / 0.5 = 1.386.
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

Extended InterpolatedFlux(Extended fHz, Extended f1Hz, Extended s1, Extended f2Hz, Extended s2) {
  // The exponent is 1 at f1 and 0 at f2, so both given fluxes are met.
  const Extended exponent = portable::Log(fHz / f2Hz) / portable::Log(f1Hz / f2Hz);
  return s2 * portable::Pow(s1 / s2, exponent);
}

Extended SourceTemperature(Extended fluxSfu, Extended effectiveAreaM2, Extended correction) {
  return fluxSfu * kSolarFluxUnit * effectiveAreaM2 / (2 * kBoltzmann * correction);
}

Extended RiseDb(Extended sourceK, Extended systemK) {
  return DbFromRatio(1 + sourceK / systemK);
}

Extended GOverTFromRise(Extended riseDb, Extended fluxSfu, Extended wavelengthM,
                        Extended correction) {
  const Extended excess = RatioFromDb(riseDb) - 1;
  // With the area written as G lambda^2 / (4 pi), the 2 k becomes 8 pi k and only G/T is unknown.
  return DbFromRatio(excess * 8 * kPiExtended * kBoltzmann * correction /
                     (fluxSfu * kSolarFluxUnit * wavelengthM * wavelengthM));
}

}  // namespace tarvone::noise
