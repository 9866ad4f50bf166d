/*
 * Moves the object by speed times frame time, then wraps it.
 */
#include "runner/RoolBack.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"

void RoolBack::update() {
  engine::Object& self = obj();
  self.translate(engine::Vec3(0, 0, -speed * engine::Time::deltaTime()), false);
  engine::Vec3 p = self.position();
  // At -107.9 a step of 0.2 gives -108.1, which wraps to RollBackValue exactly; the 0.1 overshoot
  // is dropped.
  if (p.z < kWrapBelow) {
    p.z = RollBackValue;
    self.setPosition(p);
  }
}
