/*
 * Keeps the displayed credit total in step with the manager, writing it before the screen shows
 * and again after a row is pressed. Rows find this screen through their parents and call back into
 * it.
 */
#include "minigames/boat/PWLTStoreMenu.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTMenuSystem.hpp"
#include "minigames/boat/PWLTShopMenuItem.hpp"
#include "minigames/boat/PWLTSoundManager.hpp"

void PWLTStoreMenu::awake() {
  PWLTMenuScreen::awake();
  if (engine::Object* text = obj().findChild("CreditText")) availableFunds = text->getComponent<engine::Text>();
}

void PWLTStoreMenu::showFunds() {
  if (availableFunds) availableFunds->text = std::to_string(PWLTGameSpaceRacerManager::TotalCredits());
}

void PWLTStoreMenu::Show(float fade, TransitionDirection direction, std::function<void()> callback) {
  showFunds();
  PWLTMenuScreen::Show(fade, direction, std::move(callback));
}

void PWLTStoreMenu::RefreshItemStatus() {
  showFunds();
  // UpdateStatus is virtual, so skin rows update as well: when one skin becomes active, the row of
  // the former one drops back to OWNED.
  for (PWLTShopMenuItem* row : obj().getComponentsInChildren<PWLTShopMenuItem>()) row->UpdateStatus();
}

void PWLTStoreMenu::ExitStore() {
  PWLTSoundManager::PlaySfx("ButtonPress");
  if (PWLTMenuSystem* menus = PWLTGameSpaceRacerManager::MenuSystem()) menus->GoBack(0.5f);
}
