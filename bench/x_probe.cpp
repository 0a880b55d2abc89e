// Watches the X display from outside the program, for the window benchmark:
//   x_probe first-frame X Y W H SETTLE_MS -- PROGRAM [ARGS...]
//     starts PROGRAM and prints the seconds until the root window's box (X, Y, W, H)
//     last changed before it stayed the same for SETTLE_MS: the first frame as the
//     display shows it. Ends the program afterwards.
//   x_probe key-latency WINDOW COUNT X Y W H BACK KEY1 KEY2
//     COUNT times: sends BACK, lets it settle, then KEY1 or KEY2 in turn through XTest
//     and polls the window's box until it changes; prints the milliseconds, one a line.
//   x_probe blink SECONDS
//     the floor for the idle figures: a bare Xlib client with a window of the program's
//     size that blinks one cursor-sized box as the dish field does (on and off every two
//     ticks of 18.2 Hz) and sleeps between, for SECONDS.
// Key names are X keysym names (Left, 2, 3). Every wait is bounded.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Box {
  int x, y, w, h;
};

// The box's pixels, read with one request (a round trip to the server).
std::vector<unsigned long> Capture(Display* display, Window window, const Box& box) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, window, box.x, box.y, static_cast<unsigned>(box.w),
                            static_cast<unsigned>(box.h), AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  pixels.reserve(static_cast<std::size_t>(box.w) * box.h);
  for (int y = 0; y < box.h; ++y) {
    for (int x = 0; x < box.w; ++x) pixels.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return pixels;
}

int Usage() {
  std::fputs(
      "usage: x_probe first-frame X Y W H SETTLE_MS -- PROGRAM [ARGS...]\n"
      "       x_probe key-latency WINDOW COUNT X Y W H BACK KEY1 KEY2\n"
      "       x_probe blink SECONDS\n",
      stderr);
  return 2;
}

int FirstFrame(Display* display, int argc, char** argv) {
  if (argc < 9 || std::strcmp(argv[7], "--") != 0) return Usage();
  const Box box{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
  const double settle = std::atof(argv[6]) / 1000.0;
  const Window root = DefaultRootWindow(display);
  const std::vector<unsigned long> initial = Capture(display, root, box);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[8], argv + 8);
    _exit(127);
  }
  std::vector<unsigned long> last = initial;
  double changedAt = -1;
  while (SecondsSince(start) < 10) {
    std::vector<unsigned long> now = Capture(display, root, box);
    const double t = SecondsSince(start);
    if (now != last) {
      changedAt = t;
      last = std::move(now);
    } else if (changedAt >= 0 && t - changedAt >= settle) {
      break;
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  if (changedAt < 0) {
    std::fputs("x_probe: the box never changed\n", stderr);
    return 1;
  }
  std::printf("%.4f\n", changedAt);
  return 0;
}

void Tap(Display* display, KeyCode code) {
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
}

int KeyLatency(Display* display, int argc, char** argv) {
  if (argc != 11) return Usage();
  const Window window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
  const int count = std::atoi(argv[3]);
  const Box box{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
  KeyCode codes[3];
  for (int i = 0; i < 3; ++i) {
    const KeySym sym = XStringToKeysym(argv[8 + i]);
    codes[i] = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (codes[i] == 0) {
      std::fprintf(stderr, "x_probe: no key %s\n", argv[8 + i]);
      return 2;
    }
  }
  int lost = 0;
  for (int i = 0; i < count; ++i) {
    Tap(display, codes[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    const std::vector<unsigned long> before = Capture(display, window, box);
    const Clock::time_point start = Clock::now();
    Tap(display, codes[1 + i % 2]);
    bool changed = false;
    while (SecondsSince(start) < 1) {
      if (Capture(display, window, box) != before) {
        changed = true;
        break;
      }
    }
    if (changed) {
      std::printf("%.4f\n", 1000 * SecondsSince(start));
    } else {
      ++lost;
    }
  }
  if (lost > 0) std::fprintf(stderr, "x_probe: %d keys changed nothing within 1 s\n", lost);
  return lost > 0 ? 1 : 0;
}

int Blink(Display* display, int argc, char** argv) {
  if (argc != 3) return Usage();
  const double seconds = std::atof(argv[2]);
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 656, 496, 0,
                          BlackPixel(display, screen), BlackPixel(display, screen));
  XStoreName(display, window, "x_probe blink");
  XMapWindow(display, window);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  const auto half = std::chrono::duration<double>(2 / 18.2065);
  const Clock::time_point start = Clock::now();
  for (bool on = true; SecondsSince(start) < seconds; on = !on) {
    XSetForeground(display, gc, on ? WhitePixel(display, screen) : BlackPixel(display, screen));
    XFillRectangle(display, window, gc, 8 + 58 * 8, 8 + 20 * 16 + 13, 8, 2);
    XFlush(display);
    std::this_thread::sleep_for(half);
  }
  XFreeGC(display, gc);
  XDestroyWindow(display, window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("x_probe: cannot open the display\n", stderr);
    return 1;
  }
  int status = 2;
  if (std::strcmp(argv[1], "first-frame") == 0) {
    status = FirstFrame(display, argc, argv);
  } else if (std::strcmp(argv[1], "key-latency") == 0) {
    status = KeyLatency(display, argc, argv);
  } else if (std::strcmp(argv[1], "blink") == 0) {
    status = Blink(display, argc, argv);
  } else {
    Usage();
  }
  XCloseDisplay(display);
  return status;
}
