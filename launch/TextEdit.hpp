#pragma once
// Small text helpers shared by the launch controller and the web requests.
#include <string>
#include <string_view>

// True when `part` occurs in `text`.
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// `text` with every occurrence of `from` replaced by `to`, left to right, never re-reading a
// replacement; an empty `from` changes nothing.
inline std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// `text` without the line ends and blanks the server prints after a reply ("\r\n", "\n", " "),
// so that an address or a file name read from it passes the opener's and the file checks.
inline std::string trimReplyEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}
