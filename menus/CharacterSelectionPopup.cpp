/*
 * Draws one offer from a list, shows it and carries out its purchase. CheckIfHaveMOneyToBuyCoins
 * has to succeed first: it fills CurrentCharacter, from which charge takes the price, and
 * selectedID, from which BuyCat and BuyCar build the ownership key. owned reads the same keys
 * back, so a bought offer drops out of later draws.
 */
#include "menus/CharacterSelectionPopup.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Message.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/AudioManager.hpp"
#include "runner/ShopData.hpp"

void CharacterSelectionPopup::start() { Instance = this; }

bool CharacterSelectionPopup::owned(const clsPopPu& o) const {
  if (o.ID == 0) return true;
  // Must match the keys BuyCat and BuyCar write: for ID 3 that is "Kart-3" or "isPurchad3".
  const std::string key = (isKartOffer ? "Kart-" : "isPurchad") + std::to_string(o.ID);
  return engine::prefs().getInt(key, 0) == 1;
}

std::vector<const clsPopPu*> CharacterSelectionPopup::eligible() const {
  const int coins = ShopData::CoinsInHand;
  std::vector<const clsPopPu*> out;
  // With 100 coins in hand an offer at 99 is listed and one at 100 is not. The result points into
  // PoPup, so it holds only while that list stays unchanged.
  for (const clsPopPu& o : PoPup)
    if (!owned(o) && o.Coins < coins) out.push_back(&o);
  return out;
}

bool CharacterSelectionPopup::CheckIfHaveMOneyToBuyCoins() {
  const std::vector<const clsPopPu*> offers = eligible();
  if (offers.empty()) return false;
  engine::Random& random = engine::app().service<engine::RandomService>().random();
  const clsPopPu& pick = *offers[size_t(random.range(0, int(offers.size())))];
  if (engine::Text* t = CatName.get()) t->text = pick.Name;
  if (engine::Image* i = CatPic.get()) i->sprite = pick.CatImage;
  screens::write(Price, pick.Coins);
  screens::show(PopUpRoot, true);
  // Stored as a copy, so the later purchase does not depend on the pointers in offers.
  CurrentCharacter = pick;
  selectedID = pick.ID;
  return true;
}

void CharacterSelectionPopup::charge() {
  // Empty until an offer has been shown; without one there is no price to take.
  if (!CurrentCharacter) return;
  if (ShopData* wallet = ShopData::Instance.get())
    wallet->UseCoin(CurrentCharacter->Coins);
  else
    debugLog("no wallet to charge");
}

void CharacterSelectionPopup::confirm(const char* text) {
  // "CallBack" is the message name that onMessage routes, so the two strings must stay equal.
  if (PurchaseConformation* popup = PurchaseConformation::Instance.get())
    popup->ShowMessage(object(), "CallBack", text);
  else
    debugLog("no confirmation popup");
}

void CharacterSelectionPopup::BuyCat() {
  engine::prefs().setInt("isPurchad" + std::to_string(selectedID), 1);
  engine::prefs().setInt("SelectedCharater", selectedID);
  charge();
  confirm(kNewCat);
  AudioManager::PlaySoundFx(BuySound);
  screens::show(PopUpRoot, false);
}

void CharacterSelectionPopup::BuyCar() {
  engine::prefs().setInt("Kart-" + std::to_string(selectedID), 1);
  charge();
  confirm(kNewKart);
  for (const clsPopPu& o : PoPup)
    if (o.ID == selectedID) {
      // The levels come from the first entry of PoPup with the bought ID.
      engine::prefs().setInt("KartJump", o.Jump);
      engine::prefs().setInt("KartShield", o.Amor);
      break;
    }
  engine::prefs().setInt("CurrentCar", selectedID);
  screens::show(PopUpRoot, false);
}

void CharacterSelectionPopup::CallBack() { screens::show(PopUpRoot, false); }
void CharacterSelectionPopup::Close() { screens::show(PopUpRoot, true); }
void CharacterSelectionPopup::Decline() { screens::show(PopUpRoot, false); }

bool CharacterSelectionPopup::onMessage(const engine::Message& message) {
  return message.route("CallBack", this, &CharacterSelectionPopup::CallBack);
}
