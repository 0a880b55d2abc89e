// The main screen: banner, notice lines, the menu box and its highlight.
#pragma once

namespace tarvone {

// Paints every cell but the menu panel (columns 25..54, rows 13..20) in colour 3.
void ClearWorkAreas();
void DrawMainScreen();
// Bar under MenuSel, old item MenuPrevSel repainted plain.
void MoveHighlight();

}  // namespace tarvone
