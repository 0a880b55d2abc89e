#include "horn/horn_compute.h"

namespace tarvone {

HornState Horn;

void ResetHornState() { Horn = HornState{}; }

void HornCompute() {}

}  // namespace tarvone
