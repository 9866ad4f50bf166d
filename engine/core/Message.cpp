/*
 * Converts a message's single argument to the type the receiving handler declares. The number,
 * bool and text accessors test their own alternative first, then the convertible ones, and fall
 * through to a default when none fits, as with an empty argument or an object handle asked for as
 * a number.
 */
#include "engine/core/Message.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/Object.hpp"

namespace engine {

bool Message::asBool() const {
  if (auto* b = std::get_if<bool>(&arg)) return *b;
  if (auto* i = std::get_if<int>(&arg)) return *i != 0;
  if (auto* f = std::get_if<float>(&arg)) return *f != 0.0f;
  if (auto* s = std::get_if<std::string>(&arg)) {
    if (*s == "1") return true;
    static constexpr std::string_view kTrue = "true";
    // The sizes must match before std::equal runs, because it reads kTrue for as long as the text
    // lasts. Only A-Z is folded, so the result doesn't depend on the locale.
    return s->size() == kTrue.size() && std::equal(s->begin(), s->end(), kTrue.begin(), [](char a, char b) {
             return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
           });
  }
  return false;
}
int Message::asInt() const {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  if (auto* f = std::get_if<float>(&arg)) return int(*f);
  if (auto* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
  // Parsing stops at the first character that doesn't fit: "12abc" gives 12.
  if (auto* s = std::get_if<std::string>(&arg)) return std::atoi(s->c_str());
  return 0;
}
float Message::asFloat() const {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* i = std::get_if<int>(&arg)) return float(*i);
  if (auto* b = std::get_if<bool>(&arg)) return *b ? 1.0f : 0.0f;
  if (auto* s = std::get_if<std::string>(&arg)) return float(std::atof(s->c_str()));
  return 0.0f;
}
std::string Message::asString() const {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&arg)) {
    char buf[32];  // the shortest text that reads back as the same float: 2.5f is "2.5"
    const auto r = std::to_chars(buf, buf + sizeof buf, *f);
    return std::string(buf, r.ptr);
  }
  if (auto* b = std::get_if<bool>(&arg)) return *b ? "True" : "False";
  return {};
}
Handle<Object> Message::asObject() const {
  if (auto* h = std::get_if<Handle<Object>>(&arg)) return *h;
  return {};
}

}  // namespace engine
