/*
 * Turns a picture of palette indices into an RGB PNG written through an AtomicFile. The path
 * version opens the file, has the other version encode into it and commits only if that gave 0, so
 * an early return leaves the new file uncommitted. libpng hands its output to WriteToFile, whose
 * errors surface only through the file itself.
 */
#include "platform/headless/png_writer.h"

#include <png.h>

#include <cerrno>
#include <vector>

#include "os/atomic_file.h"
#include "screen/palette.h"
#include "screen/picture.h"

namespace tarvone {

namespace {

void WriteToFile(png_structp png, png_bytep data, png_size_t size) {
  // A write error is kept by the file and reported when it is committed.
  static_cast<AtomicFile*>(png_get_io_ptr(png))->Write(data, size);
}

void FlushNothing(png_structp) {}

}  // namespace

int WritePicturePng(const std::string& path, const Picture& picture) {
  AtomicFile file;
  if (const int error = file.Open(path); error != 0) return error;
  if (const int error = WritePicturePng(file, picture); error != 0) return error;
  return file.Commit(path, Placement::Replace);
}

int WritePicturePng(AtomicFile& file, const Picture& picture) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    return ENOMEM;
  }
  std::vector<png_byte> row(Picture::kWidth * 3);
  // libpng reports a fatal error by jumping back here. The row is built before this point so that
  // the jump crosses no constructor and the return still frees it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return ENOMEM;  // libpng stops only when it runs out of memory; the file goes
  }
  png_set_write_fn(png, &file, WriteToFile, FlushNothing);
  png_set_IHDR(png, info, Picture::kWidth, Picture::kHeight, 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < Picture::kHeight; ++y) {
    for (int x = 0; x < Picture::kWidth; ++x) {
      // Two lookups: the pixel selects a register, and the register's colour code becomes three
      // bytes.
      const Rgb8 rgb = ColourCodeToRgb8(picture.paletteRegs[picture.At(x, y)]);
      row[3 * x] = rgb.r;
      row[3 * x + 1] = rgb.g;
      row[3 * x + 2] = rgb.b;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file.WriteError();
}

}  // namespace tarvone
