#include "platform/window_frame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "screen/palette.h"

namespace tarvone {

namespace {

constexpr int kW = Picture::kWidth;
constexpr int kH = Picture::kHeight;

struct Placement {
  int scale, left, top;
};

Placement Place(int width, int height) {
  const int scale = std::max(1, std::min(width / kW, height / kH));
  return {scale, (width - kW * scale) / 2, (height - kH * scale) / 2};
}

}  // namespace

WindowFit WindowAtScale(int scale) {
  return {scale, (kW + 2 * kBorderPixels) * scale, (kH + 2 * kBorderPixels) * scale};
}

WindowFit FitWindow(int width, int height) {
  const int scale = std::min(width / kW, height / kH);
  if (scale < 1) return WindowAtScale(1);
  // A 1280 x 1024 display holds the picture at scale 2 (1280 x 960) but not its 16-pixel
  // border as well: the border gives way before the scale does.
  const int border =
      std::min({kBorderPixels * scale, (width - kW * scale) / 2, (height - kH * scale) / 2});
  return {scale, kW * scale + 2 * border, kH * scale + 2 * border};
}

void WindowFrame::Attach(FrameWindow* window, std::unique_ptr<Presenter> presenter) {
  window_ = window;
  presenter_ = std::move(presenter);
  pixelsCurrent_ = false;
}

void WindowFrame::Detach() {
  presenter_.reset();
  window_ = nullptr;
  pixelsCurrent_ = false;
}

bool WindowFrame::Show(const Picture& picture) {
  const bool sameColours =
      picture.paletteRegs == shown_.paletteRegs && picture.border == shown_.border;
  if (!haveShown_ || !pixelsCurrent_ || !sameColours) {
    shown_.pixels = picture.pixels;
    shown_.paletteRegs = picture.paletteRegs;
    shown_.border = picture.border;
    haveShown_ = true;
    return Draw(0, 0, kW - 1, kH - 1, true);
  }
  // Same colours: only the pixels the drawing marked are compared, and only the box
  // around those that really differ from the frame shown is converted and sent (the
  // blinking cursor is one cell; a cell drawn and restored between two shows is none).
  const PixelBox& marked = picture.dirty;
  if (marked.Empty()) return false;
  const int width = marked.x1 - marked.x0 + 1;
  int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
  for (int y = marked.y0; y <= marked.y1; ++y) {
    const std::uint8_t* now = &picture.pixels[y * kW + marked.x0];
    std::uint8_t* was = &shown_.pixels[y * kW + marked.x0];
    if (std::memcmp(now, was, width) == 0) continue;
    int first = 0, last = width - 1;
    while (now[first] == was[first]) ++first;
    while (now[last] == was[last]) --last;
    x0 = std::min(x0, marked.x0 + first);
    x1 = std::max(x1, marked.x0 + last);
    y0 = std::min(y0, y);
    y1 = y;
    std::memcpy(was + first, now + first, last - first + 1);
  }
  if (y1 < 0) return false;
  return Draw(x0, y0, x1, y1, false);
}

bool WindowFrame::Expose() {
  if (window_ == nullptr || !haveShown_) return false;
  if (!pixelsCurrent_) return Draw(0, 0, kW - 1, kH - 1, true);
  return Send(nullptr);
}

bool WindowFrame::Resize() {
  pixelsCurrent_ = false;
  if (window_ == nullptr || !haveShown_) return false;
  return Draw(0, 0, kW - 1, kH - 1, true);
}

bool WindowFrame::Acquire() {
  if (presenter_ == nullptr) return false;
  int w = 0, h = 0;
  window_->Size(w, h);
  if (presenter_->Fit(w, h)) return true;
  // The window's other presenter from the next frame on, a full one in its own pixel
  // format.
  presenter_ = window_->FallbackPresenter();
  return false;
}

std::uint32_t WindowFrame::Colour(std::uint8_t code) const {
  const Rgb8 rgb = ColourCodeToRgb8(code);
  return presenter_->Map(rgb.r, rgb.g, rgb.b);
}

bool WindowFrame::Send(const PixelRect* box) {
  if (box == nullptr) return presenter_->Present(0, 0, presenter_->Width(), presenter_->Height());
  return presenter_->Present(box->x, box->y, box->w, box->h);
}

bool WindowFrame::Draw(int x0, int y0, int x1, int y1, bool all) {
  pixelsCurrent_ = false;
  if (window_ == nullptr || !Acquire()) return false;
  const int width = presenter_->Width();
  const int height = presenter_->Height();
  std::uint32_t* pixels = presenter_->Pixels();
  const Placement at = Place(width, height);
  // The registers' colours change only with a full frame.
  if (all) {
    for (int i = 0; i < 16; ++i) colours_[i] = Colour(shown_.paletteRegs[i]);
    // The border register's colour all round: every pixel, the picture drawn over it.
    std::fill_n(pixels, static_cast<std::size_t>(width) * height, Colour(shown_.border));
  }

  // One scaled line of the box, then copied scale times, clipped to the window.
  const int runX = at.left + x0 * at.scale;
  const int runW = (x1 - x0 + 1) * at.scale;
  const int clipL = std::max(0, -runX);
  const int clipR = std::max(0, runX + runW - width);
  line_.resize(static_cast<std::size_t>(runW));
  for (int y = y0; y <= y1; ++y) {
    std::uint32_t* out = line_.data();
    const std::uint8_t* in = &shown_.pixels[y * kW];
    for (int x = x0; x <= x1; ++x) {
      out = std::fill_n(out, at.scale, colours_[in[x] & 15]);
    }
    if (clipL + clipR >= runW) continue;
    for (int k = 0; k < at.scale; ++k) {
      const int row = at.top + y * at.scale + k;
      if (row < 0 || row >= height) continue;
      std::copy_n(line_.data() + clipL, runW - clipL - clipR,
                  pixels + static_cast<std::size_t>(row) * width + runX + clipL);
    }
  }
  pixelsCurrent_ = true;

  if (all) return Send(nullptr);
  // The box, clipped to the window.
  const int left = std::max(runX, 0), right = std::min(runX + runW, width);
  const int top = std::max(at.top + y0 * at.scale, 0);
  const int bottom = std::min(at.top + (y1 + 1) * at.scale, height);
  if (left >= right || top >= bottom) return false;
  const PixelRect visible{left, top, right - left, bottom - top};
  return Send(&visible);
}

}  // namespace tarvone
