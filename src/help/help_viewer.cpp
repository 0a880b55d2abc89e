#include "help/help_viewer.h"

namespace tarvone {

HelpState Help;

void ResetHelpState() { Help = HelpState{}; }

void ShowHelp() {}

}  // namespace tarvone
