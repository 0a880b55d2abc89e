// --plot FILE.svg|FILE.png on tarvone noise: the feed's gain and G/T against the dish's
// F/D, each computed as the station's noise is, drawn on one sheet.
#pragma once

#include <string>

#include "design_cli/noise_request.h"
#include "design_cli/output_writer.h"

namespace tarvone {

// Throws UsageError for a name that is neither .svg nor .png, or a drawing that fails.
OutputFile NoisePlotFile(const std::string& path, const NoiseRequest& request);

// The name's ending is checked before anything is computed.
void CheckNoisePlotName(const std::string& path);

}  // namespace tarvone
