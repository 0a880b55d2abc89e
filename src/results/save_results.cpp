#include "results/save_results.h"

namespace tarvone {

void ResetResultsState() {}

void SaveResults() {}

}  // namespace tarvone
