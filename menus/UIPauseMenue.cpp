#include "menus/UIPauseMenue.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "menus/ScreenTools.hpp"

void UIPauseMenue::Resume() {
  obj().setActive(false);
  engine::Time::setTimeScale(1);
}

void UIPauseMenue::MainMenue() {
  engine::Time::setTimeScale(1);
  screens::load("MainMenue");
}

bool UIPauseMenue::onMessage(const engine::Message& message) {
  return message.route("Resume", this, &UIPauseMenue::Resume) ||
         message.route("MainMenue", this, &UIPauseMenue::MainMenue);
}
