/*
 * Lets the base row act first: its awake fills the item cast here, and its status text is then
 * overwritten for the active skin.
 */
#include "minigames/boat/PWLTShipSkinMenuItem.hpp"

#include "engine/ui/Text.hpp"
#include "minigames/boat/PWLTShipSkin.hpp"

void PWLTShipSkinMenuItem::awake() {
  PWLTShopMenuItem::awake();
  skin = dynamic_cast<PWLTShipSkin*>(item.get());
}

void PWLTShipSkinMenuItem::UpdateStatus() {
  PWLTShopMenuItem::UpdateStatus();
  if (skin && skin->IsActiveSkin() && statusText) statusText->text = "ACTIVE";
}
