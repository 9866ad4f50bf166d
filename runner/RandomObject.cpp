/*
 * Draws from the shared scene source, then switches each live variant on or off by its index.
 */
#include "runner/RandomObject.hpp"

#include "runner/RunnerNearness.hpp"

void RandomObject::start() {
  if (Obj.empty()) return;
  randomchoose = sceneRandom().range(0, int(Obj.size()));
  for (size_t i = 0; i < Obj.size(); ++i)
    if (engine::Object* o = Obj[i].get()) o->setActive(int(i) == randomchoose);
}
