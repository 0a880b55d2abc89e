// A stray SDL include: must not compile as core code, must compile as window-host code.
#include <SDL.h>

int ProbeSdl() {
  return SDL_Init(0);
}
