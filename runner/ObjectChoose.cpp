/*
 * Draws one index at start and switches each live entry by comparing its position with it: a pick
 * of 1 among three shows the second and hides the others.
 */
#include "runner/ObjectChoose.hpp"

#include "engine/platform/Random.hpp"

void ObjectChoose::start() {
  if (objects.empty()) return;
  randomchoose = engine::app().service<engine::RandomService>().random().range(0, int(objects.size()));
  for (size_t i = 0; i < objects.size(); ++i)
    if (engine::Object* o = objects[i].get()) o->setActive(int(i) == randomchoose);
}
