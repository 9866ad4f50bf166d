#pragma once
// Keeps the rain over the player: every frame the far and the near rain take this object's
// x and z and keep their own height.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class UpdateRainPosition : public engine::Component {
 public:
  engine::Handle<engine::Object> rainObj;
  engine::Handle<engine::Object> rainCloseObj;

  void update() override;
};
