#pragma once
// On a tunnel's top: a runner that runs into it is pushed down (its vertical speed becomes -1).
#include "engine/core/Component.hpp"
#include "engine/physics/ContactListener.hpp"

class TunnelPushDown : public engine::Component, public engine::ContactListener {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;
};
