#pragma once
// The cat's basket at the start: shown once every treat of a level is picked; the cat
// ("Player") touching it hides it and tells `mainStuff` "NextPick".
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/ContactListener.hpp"

class ReturnPoint : public engine::Component, public engine::ContactListener {
 public:
  engine::Handle<engine::Object> mainStuff;

  void onTriggerEnter(engine::Collider& other) override;
};
