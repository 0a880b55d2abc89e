/*
 * Keeps the single live picture that drawing code writes and the host shows. Writers store colour
 * indices and widen the dirty box only for real changes; ShowIfChanged hands the result to the
 * host and starts a new round.
 */
#include "screen/picture.h"

#include "host/host.h"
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
  // The fill bypasses the per-pixel tracking, so the whole picture has to be marked by hand.
  MarkChanged(0, 0, Picture::kWidth - 1, Picture::kHeight - 1);
  Video.GraphicsMode = true;
  CurrentHost().EnterGraphicsMode();
}

void EnterTextMode3() {
  Video.GraphicsMode = false;
  CurrentHost().EnterTextMode();
}

void ByteWrite(int col, int y, std::uint8_t value) {
  if (col < 0 || col >= Picture::kColumns || y < 0 || y >= Picture::kHeight) return;
  // Lit pixels colour 15, the others 0.
  if (StoreEight(&Video.picture.pixels[y * Picture::kWidth + col * 8],
                 kByteMasks[value] & EightOf(15)) != 0) {
    MarkChanged(col * 8, y, col * 8 + 7, y);
  }
}

void SetPixel(int x, int y, std::uint8_t colour) {
  if (x < 0 || x >= Picture::kWidth || y < 0 || y >= Picture::kHeight) return;
  std::uint8_t& p = Video.picture.pixels[y * Picture::kWidth + x];
  if (p == (colour & 15)) return;
  p = colour & 15;
  MarkChanged(x, y, x, y);
}

void ShowIfChanged() {
  if (!Video.picture.changed) return;
  Video.picture.changed = false;
  CurrentHost().ShowPicture(Video.picture);
  // The box is emptied only after the call, so the host can still see which pixels changed.
  Video.picture.dirty.Clear();
}

}  // namespace tarvone
