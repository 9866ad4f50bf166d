#include "launch/GlobalVariables.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"

GlobalVariables* GlobalVariables::find() {
  engine::Object* o = engine::find(kObjectName);
  return o ? o->getComponent<GlobalVariables>() : nullptr;
}

void GlobalVariables::awake() { engine::Screen::setSleepTimeout(engine::Screen::kNeverSleep); }
