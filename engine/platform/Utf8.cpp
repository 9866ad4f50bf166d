/*
 * Checks, splits and builds UTF-8 one code point at a time. utf8SequenceLength judges the sequence
 * at the front of a view; decodeUtf8 then takes that many bytes off, or a single byte when the
 * answer is 0, until the view is empty. Its loop can therefore gather bits without checking them
 * again. appendUtf8 goes the other way, and nothing here keeps state between calls.
 */
#include "engine/platform/Utf8.hpp"

#include <cstdint>

namespace engine {

std::size_t utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 < 0x80) return 1;
  std::size_t length;
  std::uint32_t cp;
  if (b0 >= 0xc2 && b0 <= 0xdf) {
    length = 2;
    cp = b0 & 0x1f;
  } else if (b0 >= 0xe0 && b0 <= 0xef) {
    length = 3;
    cp = b0 & 0x0f;
  } else if (b0 >= 0xf0 && b0 <= 0xf4) {
    length = 4;
    cp = b0 & 0x07;
  } else {
    return 0;  // a continuation byte, an overlong lead (0xc0, 0xc1) or past U+10FFFF
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3f);
  }
  // The shortest form is required: e0 80 80 gives 0, below 0x800, and is refused, as is f4 90 80
  // 80, which gives 0x110000.
  if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10ffff))) return 0;
  if (cp >= 0xd800 && cp <= 0xdfff) return 0;
  return length;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  decodeUtf8(text, out);
  return out;
}

void decodeUtf8(std::string_view text, std::u32string& out) {
  out.clear();
  while (!text.empty()) {
    const std::size_t length = utf8SequenceLength(text);
    if (length == 0) {
      out.push_back(0xfffd);
      // Dropping one byte keeps a good character after a broken lead: c3 41 gives U+FFFD, then
      // 'A'.
      text.remove_prefix(1);
      continue;
    }
    const auto b0 = static_cast<unsigned char>(text[0]);
    char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1f) : length == 3 ? (b0 & 0x0f) : (b0 & 0x07);
    for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
    out.push_back(cp);
    text.remove_prefix(length);
  }
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(char(cp));
  } else if (cp < 0x800) {
    out.push_back(char(0xc0 | (cp >> 6)));
    out.push_back(char(0x80 | (cp & 0x3f)));
  } else if (cp < 0x10000) {
    out.push_back(char(0xe0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(char(0x80 | (cp & 0x3f)));
  } else {
    out.push_back(char(0xf0 | (cp >> 18)));
    out.push_back(char(0x80 | ((cp >> 12) & 0x3f)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(char(0x80 | (cp & 0x3f)));
  }
}

}  // namespace engine
