/*
 * Dresses a menu egg from the stored prefs and opens it once an ad request is answered. LoadEgg
 * turns index from a slot into a skin id, and the answer stores that id for the next scene, so
 * LoadEgg has to run first.
 */
#include "menus/EggSelection.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Prefs.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/LoadSurpriseEgg.hpp"
#include "menus/ScreenTools.hpp"

void EggSelection::LoadEgg() {
  const int skinId = engine::prefs().getInt(LoadSurpriseEgg::slotKey(index), -1);
  if (LoadSurpriseEgg* lse = LSE.get(); lse && skinId != -1) {
    if (const clsEggSkins* skin = lse->skin(skinId)) {
      LoadSurpriseEgg::dress(obj(), skin->texture);
      index = skin->eggID;
    }
  }
  // Comes after the dressing because the key needs the skin id: slot 2 dressed with eggID 7 checks
  // openedKey(7).
  if (engine::prefs().getInt(LoadSurpriseEgg::openedKey(index), 0) == 1) obj().setActive(false);
}

void EggSelection::onMouseDown() { askForFullScreenAd(obj(), "QuorzelShowVideoAdInstant"); }

void EggSelection::QuorzelVideoAdFinished(bool) {
  engine::prefs().setInt("SkinIndex", index);
  screens::load("GameEgg");
  engine::prefs().setInt(LoadSurpriseEgg::openedKey(index), 1);
}

bool EggSelection::onMessage(const engine::Message& message) {
  return message.route("QuorzelVideoAdFinished", this, &EggSelection::QuorzelVideoAdFinished);
}
