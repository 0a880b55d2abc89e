// Stands in for <libpng16/png.h> on the core's include path: the core is host-neutral.
#error "<libpng16/png.h> in core code: libpng belongs to the headless host (src/platform/headless)"
