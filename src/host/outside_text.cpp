/*
 * Escapes outside text for messages, byte by byte: TextExcerpt shortens a piece for quoting,
 * PrintableText keeps the whole length.
 */
#include "host/outside_text.h"

namespace tarvone {

namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string HexEscape(unsigned char c) {
  // High half first: byte 1Bh becomes \x1b.
  return {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
}

}  // namespace

std::string TextExcerpt(std::string_view text, std::size_t maxChars) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::string piece;
    if (c == '\n') {
      piece = "\\n";
    } else if (c == '\t') {
      piece = "\\t";
    } else if (c == '\r') {
      piece = "\\r";
    } else if (c == '"' || c == '\\') {
      piece = {'\\', static_cast<char>(c)};
    } else if (c < 0x20 || c >= 0x7F) {
      piece = HexEscape(c);
    } else {
      piece = std::string(1, static_cast<char>(c));
    }
    // Checked before appending, so an escape is never cut in two. The dots come on top, so the
    // result can reach maxChars + 3.
    if (out.size() + piece.size() > maxChars) return out + "...";
    out += piece;
  }
  return out;
}

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Bytes from 80h up pass unchanged, as they may be parts of UTF-8 characters.
    if (c < 0x20 || c == 0x7F) {
      out += HexEscape(c);
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace tarvone
