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

Extended TemperatureFromNoiseFigure(Extended noise_figure_db) {
  return kReferenceTemperatureK * (RatioFromDb(noise_figure_db) - 1);
}

Extended LineNoise(const Receiver& receiver) {
  return (RatioFromDb(receiver.line_loss_db) - 1) * receiver.line_k;
}

Extended SystemTemperature(Extended antenna_k, const Receiver& receiver) {
  const Extended loss = RatioFromDb(receiver.line_loss_db);
  Extended after = receiver.lna_k;
  if (receiver.second_k > 0) after += receiver.second_k / RatioFromDb(receiver.lna_gain_db);
  return antenna_k + LineNoise(receiver) + loss * after;
}

}  // namespace tarvone::noise
