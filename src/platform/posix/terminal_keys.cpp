/*
 * Reads one key from standard input by taking the terminal out of line mode for a single read,
 * then restoring the saved settings.
 */
#include "platform/posix/terminal_keys.h"

#include <termios.h>
#include <unistd.h>

namespace tarvone {

bool StandardInputIsTerminal() {
  return isatty(STDIN_FILENO) == 1;
}

std::uint8_t ReadTerminalKey() {
  termios saved{};
  const bool raw = tcgetattr(STDIN_FILENO, &saved) == 0;
  if (raw) {
    termios changed = saved;
    changed.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    changed.c_cc[VMIN] = 1;
    changed.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &changed);
  }
  unsigned char c = 13;
  if (::read(STDIN_FILENO, &c, 1) != 1) c = 13;
  // Input translation is left as it was, so Enter usually arrives as 10.
  if (c == '\n') c = 13;
  if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return c;
}

}  // namespace tarvone
