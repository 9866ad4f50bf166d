#pragma once
// Messages sent by method name with at most one argument, and the routing helper components
// use to answer them:
//
//   bool onMessage(const Message& m) override {
//     return m.route("QuorzelVideoAdFinished", this, &Screen::QuorzelVideoAdFinished) ||
//            m.route("Close", this, &Screen::Close);
//   }
//
// A handler without a parameter ignores the argument; a handler with one gets the argument
// converted, or the type's default when none was sent:
//   - to text: ints and floats as their shortest text (2 -> "2", 2.5f -> "2.5"), bools as
//     "True"/"False";
//   - to bool: non-zero numbers are true; a text is true when it is "1" or "true" in any case
//     (so "True" round-trips), every other text is false;
//   - to int or float: numbers convert (floats to int by truncation), bools are 1/0, a text
//     reads as a number (0 when it is none).
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Handle.hpp"

namespace engine {

class Object;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Handle<Object>>;

struct Message {
  std::string_view name;
  MessageArg arg;

  bool hasArg() const { return !std::holds_alternative<std::monostate>(arg); }
  bool asBool() const;
  int asInt() const;
  float asFloat() const;
  std::string asString() const;
  Handle<Object> asObject() const;

  // By value, also for a handler taking `const std::string&` (it binds to the returned text).
  template <class T>
  std::remove_cvref_t<T> as() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) return asBool();
    else if constexpr (std::is_same_v<U, int>) return asInt();
    else if constexpr (std::is_same_v<U, float>) return asFloat();
    else if constexpr (std::is_same_v<U, std::string>) return asString();
    else if constexpr (std::is_same_v<U, Handle<Object>>) return asObject();
    else if constexpr (std::is_same_v<U, Object*>) return asObject().get();
    else static_assert(sizeof(U) == 0, "unsupported message argument type");
  }

  // Calls `fn` on `self` when the name matches; returns whether it did.
  template <class C, class R>
  bool route(std::string_view method, C* self, R (C::*fn)()) const {
    if (name != method) return false;
    (self->*fn)();
    return true;
  }
  template <class C, class R, class A>
  bool route(std::string_view method, C* self, R (C::*fn)(A)) const {
    if (name != method) return false;
    (self->*fn)(as<A>());
    return true;
  }
};

}  // namespace engine
