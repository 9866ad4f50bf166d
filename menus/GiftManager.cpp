#include "menus/GiftManager.hpp"

#include "engine/core/Message.hpp"
#include "menus/ScreenTools.hpp"

void GiftManager::BackClick() {
  screens::show(WheelRoot, true);
  screens::show(GiftRoot, false);
}

bool GiftManager::onMessage(const engine::Message& message) {
  return message.route("BackClick", this, &GiftManager::BackClick);
}
