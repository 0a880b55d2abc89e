/*
 * Finds the X display under an SDL window, then queries it or draws on it directly. The free
 * functions fetch SDL's window information afresh on each call, while a canvas keeps the display,
 * window and visual that For found. Fit wraps the canvas's pixel buffer in an XImage, Map makes
 * pixel values for the visual, and Present sends a box of that buffer, so Present fails until Fit
 * has succeeded. Without Xlib, fallbacks keep the interface and For yields no canvas.
 */
#include "platform/sdl/sdl_x11.h"

#include <SDL_syswm.h>

#include <bit>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(TARVONE_HAVE_XLIB)
// XConnectionOf stays outside this switch: ConnectionNumber is a macro that reads the display
// structure, so it needs no Xlib function at link time.
#define TARVONE_X11_CANVAS 1
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#endif

namespace tarvone {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
bool X11InfoOf(SDL_Window* window, SDL_SysWMinfo& info) {
  // SDL reads the version from the struct to learn its layout, so it must be set before the query.
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}
#endif

}  // namespace

int XConnectionOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  if (X11InfoOf(window, info)) return ConnectionNumber(info.info.x11.display);
#else
  (void)window;
#endif
  return -1;
}

#if defined(TARVONE_X11_CANVAS)

bool XlibHoldsEvents(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11InfoOf(window, info)) return true;
  return ::XEventsQueued(info.info.x11.display, QueuedAlready) > 0;
}

bool HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11InfoOf(window, info)) return true;
  // A manager that follows the desktop rules names its window on the root window.
  Display* display = info.info.x11.display;
  // True means only if it exists: an atom nobody has interned comes back as 0, and then no window
  // can carry the property.
  const Atom check = ::XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == 0) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = ::XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
  const bool named = status == Success && type == XA_WINDOW && count == 1;
  if (data != nullptr) ::XFree(data);
  return named;
}

namespace {

// One 8-bit colour component placed in the bits of a visual's mask.
std::uint32_t Place(std::uint8_t c, unsigned long mask) {
  // An empty mask has no lowest bit, and the shift would exceed the value's width.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  // Wider fields pad with zeros, narrower ones drop low bits: 255 in mask 0x3FF00000 (10 bits)
  // gives 1020 << 20 = 0x3FC00000; in 0xF800 (5 bits) it gives 31 << 11 = 0xF800.
  const std::uint32_t value = bits >= 8 ? static_cast<std::uint32_t>(c) << (bits - 8)
                                        : static_cast<std::uint32_t>(c) >> (8 - bits);
  return value << shift;
}

}  // namespace

struct X11Canvas::Xlib {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XImage* image = nullptr;

  // XDestroyImage frees the data pointer too, hence the order here; with no image this does
  // nothing.
  void DropImage() {
    if (image == nullptr) return;
    image->data = nullptr;  // the pixels belong to the canvas
    XDestroyImage(image);
    image = nullptr;
  }
};

std::unique_ptr<X11Canvas> X11Canvas::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11InfoOf(window, info)) return nullptr;
  auto x = std::make_unique<Xlib>();
  x->display = info.info.x11.display;
  x->window = info.info.x11.window;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x->display, x->window, &attributes) == 0) return nullptr;
  x->visual = attributes.visual;
  x->depth = attributes.depth;
  // SDL picks a DirectColor visual where there is one (for gamma ramps) and loads it with
  // the identity ramp, so its pixels mean what a TrueColor visual's do.
  if (x->visual == nullptr ||
      (x->visual->c_class != TrueColor && x->visual->c_class != DirectColor)) {
    return nullptr;
  }
  // Made last, so the earlier returns have nothing to free.
  x->gc = XCreateGC(x->display, x->window, 0, nullptr);
  if (x->gc == nullptr) return nullptr;
  return std::unique_ptr<X11Canvas>(new X11Canvas(std::move(x)));
}

X11Canvas::X11Canvas(std::unique_ptr<Xlib> x) : x_(std::move(x)) {}

X11Canvas::~X11Canvas() {
  x_->DropImage();
  XFreeGC(x_->display, x_->gc);
  XFlush(x_->display);
}

bool X11Canvas::Fit(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (x_->image != nullptr && width == width_ && height == height_) return true;
  // The old image points into pixels_, so it goes before Resize touches that buffer.
  x_->DropImage();
  Resize(width, height);
  x_->image = XCreateImage(x_->display, x_->visual, static_cast<unsigned>(x_->depth), ZPixmap, 0,
                           reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(width),
                           static_cast<unsigned>(height), 32, width * 4);
  if (x_->image == nullptr) return false;
  // Map's values and the stride of width * 4 both assume four bytes a pixel.
  if (x_->image->bits_per_pixel != 32) {
    x_->DropImage();
    return false;
  }
  // The values are stored in this machine's byte order; Xlib converts if the server's
  // differs.
  x_->image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  return true;
}

std::uint32_t X11Canvas::Map(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
  return Place(r, x_->visual->red_mask) | Place(g, x_->visual->green_mask) |
         Place(b, x_->visual->blue_mask);
}

bool X11Canvas::Present(int x, int y, int w, int h) {
  if (x_->image == nullptr || w <= 0 || h <= 0) return false;
  XPutImage(x_->display, x_->window, x_->gc, x_->image, x, y, x, y, static_cast<unsigned>(w),
            static_cast<unsigned>(h));
  XFlush(x_->display);
  return true;
}

#else

bool XlibHoldsEvents(SDL_Window*) {
  return true;
}

bool HasWindowManager(SDL_Window*) {
  return true;
}

// Empty, but unique_ptr needs a complete type to delete.
struct X11Canvas::Xlib {};

std::unique_ptr<X11Canvas> X11Canvas::For(SDL_Window*) {
  return nullptr;
}
X11Canvas::X11Canvas(std::unique_ptr<Xlib> x) : x_(std::move(x)) {}
X11Canvas::~X11Canvas() = default;
bool X11Canvas::Fit(int, int) {
  return false;
}
std::uint32_t X11Canvas::Map(std::uint8_t, std::uint8_t, std::uint8_t) const {
  return 0;
}
bool X11Canvas::Present(int, int, int, int) {
  return false;
}

#endif

}  // namespace tarvone
