/*
 * Swaps the gift screen for the wheel, called directly or through the "BackClick" message.
 */
#include "menus/GiftBackClick.hpp"

#include "engine/core/Message.hpp"
#include "menus/ScreenTools.hpp"

void GiftBackClick::BackClick() {
  screens::show(WheelRoot, true);
  screens::show(GiftRoot, false);
}

bool GiftBackClick::onMessage(const engine::Message& message) {
  return message.route("BackClick", this, &GiftBackClick::BackClick);
}
