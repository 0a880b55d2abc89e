// The receiver's noise referred to the antenna's terminals: the LNA's from its noise figure,
// a lossy line before it, and the next stage divided by the LNA's gain (Friis).
#pragma once

#include "numeric/extended.h"

namespace tarvone::noise {

// T = 290 (10^(NF/10) - 1), NF in dB.
Extended TemperatureFromNoiseFigure(Extended noiseFigureDb);
// A power ratio from dB, and back.
Extended RatioFromDb(Extended db);
Extended DbFromRatio(Extended ratio);

struct Receiver {
  Extended lnaK = 0;
  Extended lineLossDb = 0;  // before the LNA
  Extended lineK = 290;     // the line's physical temperature
  Extended lnaGainDb = 0;   // with second_k: the next stage's share
  Extended secondK = 0;     // 0: none counted
};

// The line's own noise at the antenna's terminals, (L - 1) T_line.
Extended LineNoise(const Receiver& receiver);
// T_sys = T_A + (L - 1) T_line + L (T_LNA + T_second / G_LNA).
Extended SystemTemperature(Extended antennaK, const Receiver& receiver);

}  // namespace tarvone::noise
