// The horn screen: the side view of the horn with its dimensions and the input panel.
#pragma once

namespace tarvone {

void OpenHornScreen();
// HornCompute, then the title's frequency, the method lines, the angle and dimensions.
void ShowHornResults();

}  // namespace tarvone
