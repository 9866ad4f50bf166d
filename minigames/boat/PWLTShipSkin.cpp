/*
 * Keeps one active skin id under a single shared key, so activating a skin replaces the previous
 * choice, and changes the boat's model only for the skin whose id matches.
 */
#include "minigames/boat/PWLTShipSkin.hpp"

#include "engine/platform/Prefs.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"

void PWLTShipSkin::SetAsActiveSkin() { engine::prefs().setString(kActiveSkinKey, itemID); }

bool PWLTShipSkin::IsActiveSkin() const { return engine::prefs().getString(kActiveSkinKey, "") == itemID; }

void PWLTShipSkin::Apply() {
  if (!IsActiveSkin()) return;
  if (PWLTPlayerControl* boat = PWLTGameSpaceRacerManager::Player()) boat->SetShipModel(modelPrefab);
}
