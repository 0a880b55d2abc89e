#include "screen/picture.h"

#include "platform/host.h"
#include "screen/palette.h"

namespace tarvone {

VideoState Video;

void ResetVideoState() {
  Video = VideoState{};
}

void EnterMode12h() {
  Video.picture.pixels.fill(0);
  Video.picture.paletteRegs = StandardPaletteRegs;
  Video.picture.border = 0;
  Video.picture.changed = true;
  Video.GraphicsMode = true;
  CurrentHost().EnterGraphicsMode();
}

void EnterTextMode3() {
  Video.GraphicsMode = false;
  CurrentHost().EnterTextMode();
}

void ByteWrite(int col, int y, std::uint8_t value) {
  if (col < 0 || col >= Picture::kColumns || y < 0 || y >= Picture::kHeight) return;
  std::uint8_t* p = &Video.picture.pixels[y * Picture::kWidth + col * 8];
  for (int k = 0; k < 8; ++k) p[k] = (value & (0x80 >> k)) ? 15 : 0;
  Video.picture.changed = true;
}

void SetPixel(int x, int y, std::uint8_t colour) {
  if (x < 0 || x >= Picture::kWidth || y < 0 || y >= Picture::kHeight) return;
  Video.picture.pixels[y * Picture::kWidth + x] = colour & 15;
  Video.picture.changed = true;
}

void ShowIfChanged() {
  if (!Video.picture.changed) return;
  Video.picture.changed = false;
  CurrentHost().ShowPicture(Video.picture);
}

}  // namespace tarvone
