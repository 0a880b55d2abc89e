// The results file: dish results, horn dimensions and the curve table in a new numbered
// text file in the current directory.
#pragma once

namespace tarvone {

void SaveResults();

}  // namespace tarvone
