/*
 * Decodes the reference PNG to RGB bytes, then scans the live picture row by row, resolving each
 * pixel through the palette registers, and stops at the first mismatch.
 */
#include "support/picture_compare.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/headless/png_writer.h"
#include "screen/palette.h"
#include "screen/picture.h"

namespace tarvone::testing {

namespace {

bool ReadRgbPng(const std::string& path, std::vector<unsigned char>& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Set after the header is read, this makes libpng convert greyscale or palette files to three
  // bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  if (image.width != Picture::kWidth || image.height != Picture::kHeight) {
    // Leaving before the finishing read, so libpng's read state must be released here.
    png_image_free(&image);
    return false;
  }
  rgb.resize(PNG_IMAGE_SIZE(image));
  const bool ok = png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace

std::string ComparePictureWithPng(const std::string& referencePath, const std::string& actualPath) {
  std::vector<unsigned char> reference;
  const Picture& live = Video.picture;
  if (!ReadRgbPng(referencePath, reference)) {
    WritePicturePng(actualPath, live);
    return "cannot read " + referencePath + " as a 640 x 480 PNG; wrote " + actualPath;
  }
  for (int y = 0; y < Picture::kHeight; ++y) {
    for (int x = 0; x < Picture::kWidth; ++x) {
      // Colours are compared, not palette indexes, so different indexes showing the same colour
      // match.
      const Rgb8 c = ColourCodeToRgb8(live.paletteRegs[live.At(x, y)]);
      // At 640 pixels a row, pixel (2, 1) starts at byte 3 * 642 = 1926.
      const unsigned char* r = &reference[3 * (y * Picture::kWidth + x)];
      if (r[0] != c.r || r[1] != c.g || r[2] != c.b) {
        WritePicturePng(actualPath, live);
        char message[256];
        // Cells are 8 by 16 pixels: pixel (17, 40) is in cell (2, 2).
        std::snprintf(message, sizeof message,
                      "first difference at pixel (%d, %d), cell (%d, %d): %d,%d,%d here, "
                      "%d,%d,%d in the reference; wrote %s",
                      x, y, x / 8, y / 16, c.r, c.g, c.b, r[0], r[1], r[2], actualPath.c_str());
        return message;
      }
    }
  }
  return "";
}

}  // namespace tarvone::testing
