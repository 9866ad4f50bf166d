#pragma once
// Keeps at most one of its toggles on: the one switched on last.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }
  bool anyOn() const;

 private:
  friend class Toggle;
  void add(Toggle* t);
  void remove(Toggle* t);
  void switchedOn(Toggle* t);
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
