#pragma once
// Shared by the animation tests: a component that records the messages its object receives.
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

}  // namespace animtest
