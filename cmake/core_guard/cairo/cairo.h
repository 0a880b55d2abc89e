// Stands in for <cairo/cairo.h> on the core's include path: the core is host-neutral.
#error "<cairo/cairo.h> in core code: cairo belongs to the printable output, which depends on the core"
