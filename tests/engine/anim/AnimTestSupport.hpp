#pragma once
// Shared by the animation tests: components that record the messages their object receives
// or act on one of them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace animtest {

class Receiver : public engine::Component {
 public:
  std::vector<std::string> calls;  // "Method" or "Method(arg)"
  bool onMessage(const engine::Message& m) override {
    calls.push_back(std::string(m.name) + (m.hasArg() ? "(" + m.asString() + ")" : ""));
    return true;
  }
  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

// Runs `action` on every message named `name` (as a game script's handler would) and counts them.
class MessageHook : public engine::Component {
 public:
  std::string name;
  std::function<void()> action;
  int calls = 0;
  bool onMessage(const engine::Message& m) override {
    if (m.name != name) return false;
    ++calls;
    if (action) action();
    return true;
  }
};

}  // namespace animtest
