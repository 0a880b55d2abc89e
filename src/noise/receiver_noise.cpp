/*
 * Converts between dB, ratios and noise temperatures, and adds up the system temperature at the
 * antenna's terminals.
 */
#include "noise/receiver_noise.h"

#include "noise/physical_constants.h"
#include "numeric/portable_math.h"

namespace tarvone::noise {

Extended RatioFromDb(Extended db) {
  return portable::Pow(10.0L, db / 10);
}

Extended DbFromRatio(Extended ratio) {
  return 10 * portable::Log10(ratio);
}

Extended TemperatureFromNoiseFigure(Extended noiseFigureDb) {
  return kReferenceTemperatureK * (RatioFromDb(noiseFigureDb) - 1);
}

Extended LineNoise(const Receiver& receiver) {
  return (RatioFromDb(receiver.lineLossDb) - 1) * receiver.lineK;
}

Extended SystemTemperature(Extended antennaK, const Receiver& receiver) {
  const Extended loss = RatioFromDb(receiver.lineLossDb);
  Extended after = receiver.lnaK;
  if (receiver.secondK > 0) after += receiver.secondK / RatioFromDb(receiver.lnaGainDb);
  return antennaK + LineNoise(receiver) + loss * after;
}

}  // namespace tarvone::noise
