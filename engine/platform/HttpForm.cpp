/*
 * Turns form fields into an application/x-www-form-urlencoded body, escaping names and values
 * separately so that a "&" or "=" inside them cannot split a field.
 */
#include "engine/platform/HttpForm.hpp"

namespace engine {

std::string HttpForm::encodeComponent(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  // Unsigned, so bytes from 0x80 up index hex correctly: 0xC3 gives "%C3".
  for (unsigned char c : text) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '*' || c == '-' || c == '.' || c == '_';
    if (keep) {
      out.push_back(char(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0x0F]);
    }
  }
  return out;
}

std::string HttpForm::encoded() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    // Even an empty field adds "=", so out is empty only before the first one.
    if (!out.empty()) out.push_back('&');
    out += encodeComponent(name);
    out.push_back('=');
    out += encodeComponent(value);
  }
  return out;
}

}  // namespace engine
