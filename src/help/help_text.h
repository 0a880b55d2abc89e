// The 88 lines of the help, in four pages; every line blank-padded to 77 characters so
// that drawing it covers its row completely.
#pragma once

#include <array>
#include <string>

namespace tarvone {

inline constexpr int kHelpLines = 88;
inline constexpr std::size_t kHelpLineWidth = 77;

// Line L (1..88) padded to 77 characters; slot 0 is empty.
const std::string& HelpLine(int line);

}  // namespace tarvone
