// Stands in for <png.h> on the core's include path: the core is host-neutral.
#error "<png.h> in core code: libpng belongs to the headless host (src/platform/headless)"
