// Stands in for <SDL2/SDL.h> on the core's include path: the core is host-neutral.
#error "<SDL2/SDL.h> in core code: SDL2 belongs to the window host (src/platform/sdl)"
