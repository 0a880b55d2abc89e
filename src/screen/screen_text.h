// The picture as text: 30 lines of 80 cells, each cell as ReadCellChar reads it.
#pragma once

#include <string>

namespace tarvone {

struct Picture;

// Code 0 becomes a blank; the text is UTF-8, each line ending in a line feed.
std::string ScreenTextOf(const Picture& picture);
// One cell of the live picture as ReadCellChar reads it (moves the cursor).
unsigned char CellCharAt(int col, int row);

}  // namespace tarvone
