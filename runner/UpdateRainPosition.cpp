/*
 * Copies this object's x and z to whichever rain objects still exist.
 */
#include "runner/UpdateRainPosition.hpp"

void UpdateRainPosition::update() {
  const engine::Vec3 here = obj().position();
  for (engine::Object* rain : {rainObj.get(), rainCloseObj.get()})
    if (rain) rain->setPosition(engine::Vec3(here.x, rain->position().y, here.z));
}
