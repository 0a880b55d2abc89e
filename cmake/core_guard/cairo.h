// Stands in for <cairo.h> on the core's include path: the core is host-neutral.
#error "<cairo.h> in core code: cairo belongs to the printable output, which depends on the core"
