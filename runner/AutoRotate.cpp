/*
 * Scaling speed by the frame time keeps the turn rate independent of the frame rate.
 */
#include "runner/AutoRotate.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"

void AutoRotate::UpdateMe() {
  if (engine::Object* o = object()) o->rotate(speed * engine::Time::deltaTime(), true);
}
