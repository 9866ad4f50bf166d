#pragma once
// UTF-8 as the game reads it from outside (server replies, names, texts to draw or log): one
// strict reading shared by everything that takes text apart. Overlong forms, surrogates and
// values past U+10FFFF are not UTF-8; each byte of a broken sequence counts as one U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Length of the valid UTF-8 sequence at the start of `text` (1 to 4), or 0 when it does not
// start with one (or is empty).
std::size_t utf8SequenceLength(std::string_view text);

// UTF-8 to code points; a broken sequence gives U+FFFD for each bad byte.
std::u32string decodeUtf8(std::string_view text);
void decodeUtf8(std::string_view text, std::u32string& out);
// Appends the UTF-8 bytes of `cp`.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace engine
