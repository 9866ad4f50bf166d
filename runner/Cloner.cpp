/*
 * Adds up frame time in timer, makes the copies and then destroys this component, not its object.
 */
#include "runner/Cloner.hpp"

#include "engine/core/Time.hpp"

void Cloner::copies() {
  if (made_) return;
  made_ = true;
  for (int i = 0; i < Total; ++i) engine::instantiate(obj);
}

void Cloner::awake() {
  // With both values at 0, 0 >= 0 holds, so no frame has to pass.
  if (timer >= float(waitTime)) {
    copies();
    engine::destroy(this);
  }
}

void Cloner::update() {
  timer += engine::Time::deltaTime();
  if (timer > float(waitTime)) {
    copies();
    engine::destroy(this);
  }
}
