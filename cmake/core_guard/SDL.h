// Stands in for <SDL.h> on the core's include path: the core is host-neutral.
#error "<SDL.h> in core code: SDL2 belongs to the window host (src/platform/sdl)"
