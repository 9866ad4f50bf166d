/*
 * Each override passes a fixed word to note(), which adds one line to the journal. Probes given
 * the same journal write into one list, so the order of calls across components can be read from
 * it, even after the probes are gone.
 */
#pragma once
// A component that records every lifecycle call it gets ("<label>.awake", "<label>.update", ...)
// into a shared journal, so tests can assert on order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine::testing {

using Journal = std::shared_ptr<std::vector<std::string>>;
inline Journal makeJournal() { return std::make_shared<std::vector<std::string>>(); }

class Probe : public Component {
 public:
  // The journal must not be null, as note() writes through it unchecked.
  Probe(Journal journal, std::string label) : journal_(std::move(journal)), label_(std::move(label)) {}

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void onApplicationPause(bool p) override { note(p ? "pause" : "resume"); }
  void onApplicationQuit() override { note("quit"); }
  bool onMessage(const Message& m) override {
    // For label "a", a message "hit" whose argument reads "3" is recorded as "a.msg:hit(3)";
    // without an argument the brackets are left out.
    note("msg:" + std::string(m.name) + (m.hasArg() ? "(" + m.asString() + ")" : ""));
    return true;
  }

  const std::string& label() const { return label_; }

 private:
  void note(const std::string& what) { journal_->push_back(label_ + "." + what); }
  Journal journal_;
  std::string label_;
};

}  // namespace engine::testing
