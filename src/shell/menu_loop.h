// The main menu loop and the opening of a calculator from it.
#pragma once

namespace tarvone {

// Runs until Alt-X or the last item; returns normally then (exit code 0).
void MenuLoop();

}  // namespace tarvone
