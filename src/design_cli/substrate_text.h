// A patch's substrate as the command line writes it: air[:H], fr4[:H] or er:EPS:H, H the
// height in mm (or with its unit). Air without a height stands 0.04 wavelengths up, FR4
// without one is the common 1.6 mm board.
#pragma once

#include <string>

#include "feed/patch_line_model.h"

namespace tarvone {

// option names the whole in messages ("--substrate"). Throws UsageError for an unknown
// kind, a missing or unreadable number; the limits are the designer's.
Substrate ReadSubstrate(const std::string& option, const std::string& text);

}  // namespace tarvone
