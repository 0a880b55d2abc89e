// The four-page help and the return to the screen it was called from.
#pragma once

#include <cstdint>

namespace tarvone {

struct HelpState {
  std::uint8_t HelpPage = 1;
};
extern HelpState Help;
inline auto& HelpPage = Help.HelpPage;

void ResetHelpState();

void ShowHelp();

}  // namespace tarvone
