// Writes the picture as an RGB PNG with the palette registers applied; each 6-bit colour
// component c becomes round(c * 255 / 63).
#pragma once

#include <string>

namespace tarvone {

struct Picture;
class AtomicFile;

// Replaces the file whole (an existing one stays as it was unless the new one is
// complete); 0, or the errno of the failure.
int WritePicturePng(const std::string& path, const Picture& picture);
// The PNG into a file opened and not yet committed; 0, or the first write error.
int WritePicturePng(AtomicFile& file, const Picture& picture);

}  // namespace tarvone
