#pragma once
// A fish treat to collect: it spins on the spot and, when the cat ("Player") walks into its
// trigger, goes away and tells `mainStuff` "PickItem".
//   update()  turns 10 degrees about its own up axis every frame (per frame, not per second)
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/ContactListener.hpp"

class PickPoint : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float kDegreesPerFrame = 10.0f;
  engine::Handle<engine::Object> mainStuff;

  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
};
