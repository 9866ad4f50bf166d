#pragma once
// Keeps its object on its target's position, once per frame.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class Chaser : public engine::Component {
 public:
  engine::Handle<engine::Object> target;

  void update() override {
    if (engine::Object* t = target.get()) obj().setPosition(t->position());
  }
};
