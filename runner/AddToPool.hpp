#pragma once
// A pooled prop (a trash can and the like) that returns itself once the runner is more than
// Distance past it: its EnableObjects shown again so the next use starts whole, its sound
// stopped, switched off, listed in the car pool and detached from its block. The runner
// switches this component off on a trash can it hits, so that one stays where it fell.
//
//   update()  per frame while enabled
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class AddToPool : public engine::Component {
 public:
  float Distance = 5;
  bool isDebug = false;
  std::vector<engine::Handle<engine::Object>> EnableObjects;

  void update() override;
};
