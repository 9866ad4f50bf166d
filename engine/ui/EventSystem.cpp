#include "engine/ui/EventSystem.hpp"

#include <algorithm>

namespace engine {

std::vector<EventSystem*>& EventSystem::live() {
  static std::vector<EventSystem*> systems;
  return systems;
}

EventSystem* EventSystem::current() { return live().empty() ? nullptr : live().front(); }

void EventSystem::onEnable() { live().push_back(this); }

void EventSystem::onDisable() { std::erase(live(), this); }

}  // namespace engine
