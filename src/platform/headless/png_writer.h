// Writes the picture as an RGB PNG with the palette registers applied; each 6-bit colour
// component c becomes round(c * 255 / 63).
#pragma once

#include <string>

namespace tarvone {

struct Picture;

// Returns false (with errno-style detail lost) when the file cannot be written.
bool WritePicturePng(const std::string& path, const Picture& picture);

}  // namespace tarvone
