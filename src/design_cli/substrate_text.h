// A patch's substrate as the command line writes it: air[:H], fr4[:H] or er:EPS:H, H the
// height in mm (or with its unit). Air without a height stands 0.04 wavelengths up, FR4
// without one is the common 1.6 mm board.
#pragma once

#include <string>

#include "feed_design/patch_feed.h"

namespace tarvone {

// option names the whole in messages ("--substrate", "--feed patch:"). Throws UsageError
// for an unknown kind, a missing or unreadable number; the limits are the designer's.
Substrate ReadSubstrate(const std::string& option, const std::string& text);

// "air:9.25", as it reads back.
inline constexpr const char* kSubstrateForms = "air[:H_MM], fr4[:H_MM] or er:EPS:H_MM";

}  // namespace tarvone
