// Text from outside (key scripts, file names, arguments) on its way into a message for the
// terminal: never a raw control byte, never more than a message can hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvone {

// A piece of outside text for an error message: at most about maxChars characters (40
// unless told), with control and non-ASCII bytes, quotes and backslashes escaped, "..."
// when cut.
std::string TextExcerpt(std::string_view text, std::size_t maxChars = 40);

// A whole message as it may reach a terminal: control bytes (C0 and DEL) as \xNN, all
// else, UTF-8 included, as it is.
std::string PrintableText(std::string_view text);

}  // namespace tarvone
