// The value field's number conversion: a success gives a finite number (six cells cannot
// hold an overflowing one, but longer texts may) and an error a position inside the text.
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_target.h"
#include "number_text/decimal_text.h"
#include "number_text/format_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  long double value = -1;
  const int error = tarvone::ConvertDecimalText(text, value);
  if (error < 0 || static_cast<std::size_t>(error) > size + 1) std::abort();
  if (error != 0 && value != 0) std::abort();
  if (error == 0 && std::isfinite(value)) {
    // What FormatValue shows reads back as a number too.
    long double shown = 0;
    if (tarvone::ConvertDecimalText(tarvone::FormatValue(value, 1), shown) != 0) std::abort();
  }
  return 0;
}
