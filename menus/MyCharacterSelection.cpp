/*
 * Drives the character shop, its strip of slots and the dressing of display models from one stored
 * choice. Browsing goes through ChangeCharacter(), which changes only the view and
 * CurrentSelectedID; BuyCharacter() and SelectCharacter() then act on that id and write the store.
 * They raise onNewCharacterSelected after writing, because the slots listening to it read the
 * store again. A wallet event brings the view back to the stored character through showSelected().
 */
#include "menus/MyCharacterSelection.hpp"

#include "engine/core/Routine.hpp"
#include "engine/platform/Prefs.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/ScreenTools.hpp"
#include "menus/ShopPaging.hpp"
#include "runner/AudioManager.hpp"
#include "runner/ShopData.hpp"

namespace {
constexpr int kPoses = 16;  // "AnimInt" runs from 0 to kPoses - 1

// Returns the first record with that ID, as a pointer into the caller's list, or null for an
// unknown ID; callers have to test it.
const clsCharacterSelection* findIn(const std::vector<clsCharacterSelection>& list, int id) {
  for (const clsCharacterSelection& c : list)
    if (c.ID == id) return &c;
  return nullptr;
}
}  // namespace

namespace characters {

std::string ownedKey(int id) { return "isPurchad" + std::to_string(id); }
int selected() { return engine::prefs().getInt("SelectedCharater", 0); }

// Either renderer may be null and is then skipped. The body takes the dress on its one material,
// while the skin renderer's list is searched by name so that its other materials keep their
// textures.
void dress(const clsCharacterSelection& c, engine::MeshRenderer* body, engine::MeshRenderer* skin) {
  if (body) body->material()->setTexture("_MainTex", c.Dress);
  if (skin)
    for (const std::shared_ptr<engine::Material>& m : skin->materials())
      if (m && m->name == kSkinMaterial) m->setTexture("_MainTex", c.Skin);
}

}  // namespace characters

// The first positive price in this order decides, and the others are ignored: a character with
// Robots 3 and Price 500 costs 3 teddy bears. With no positive teddy or potion price it is sold
// for coins, even at a Price of 0.
MyCharacterSelection::Currency MyCharacterSelection::currencyOf(const clsCharacterSelection& c) {
  if (c.Robots > 0) return Currency::Robots;
  if (c.Potions > 0) return Currency::Potions;
  return Currency::Coins;
}

const char* MyCharacterSelection::shortText(Currency currency) {
  switch (currency) {
    case Currency::Robots: return "You Do Not Have\nEnough Teddy Bear!";
    case Currency::Potions: return "You Do Not Have\nEnough Potions!";
    case Currency::Coins: break;
  }
  return "You Do Not Have\nEnough Coins!";
}

const clsCharacterSelection* MyCharacterSelection::find(int id) const { return findIn(CharacterSelection, id); }

void MyCharacterSelection::animate() {
  if (engine::Animator* a = Anm.get()) {
    // The pose number is set before the trigger, so the transition it fires already sees the new
    // pose.
    a->setInteger("AnimInt", screens::random().range(0, kPoses));
    a->setTrigger("Anim");
  }
}

// Everything is hidden first, then the character's own objects are shown, so a prop listed for two
// characters ends up visible. A null record leaves no prop of AllPRopes on show.
void MyCharacterSelection::showProps(const clsCharacterSelection* c) {
  screens::showAll(AllPRopes, false);
  if (c) screens::showAll(c->EnableObjects, true);
}

// Writes only the counter of the character's own currency; the other two keep their text.
void MyCharacterSelection::showAmount(const clsCharacterSelection& c) {
  switch (currencyOf(c)) {
    case Currency::Robots: screens::write(RobotsInHand, ShopData::RobotsInHand); break;
    case Currency::Potions: screens::write(PotionsInHand, ShopData::PotionInHand); break;
    case Currency::Coins: screens::write(CoinsInHand, ShopData::CoinsInHand); break;
  }
}

void MyCharacterSelection::showSelected(bool withCoins) {
  // showAmount() below skips the coin counter for a character priced in teddy bears or potions, so
  // a wallet change has to refresh it here.
  if (withCoins) screens::write(CoinsInHand, ShopData::CoinsInHand);
  const int id = characters::selected();
  screens::show(BuyButton, false);
  screens::show(SelectButton, false);
  screens::show(Selected, true);
  CurrentSelectedID = id;
  const clsCharacterSelection* c = find(id);
  showProps(c);
  if (c) characters::dress(*c, Body.get(), Skin.get());
  if (Price) Price->obj().setActive(false);
  if (c) showAmount(*c);
  animate();
}

// Shows exactly one of the three buttons: Selected for the stored character, SelectButton for
// another owned one, BuyButton with the price for the rest. The id need not have a record; the
// buttons and CurrentSelectedID are updated even so.
void MyCharacterSelection::ChangeCharacter(int id) {
  animate();
  const clsCharacterSelection* c = find(id);
  engine::Object* price = Price ? &Price->obj() : nullptr;
  const bool isSelected = characters::selected() == id;
  const bool isOwned = engine::prefs().getInt(characters::ownedKey(id), 0) == 1;
  screens::show(BuyButton, !isSelected && !isOwned);
  screens::show(SelectButton, !isSelected && isOwned);
  screens::show(Selected, isSelected);
  if (price) price->setActive(!isSelected && !isOwned);
  CurrentSelectedID = id;
  showProps(c);
  // The last effect goes off before the new one comes on, so showing the same character again
  // leaves its effect active.
  if (engine::Object* used = UsedEffect.get()) used->setActive(false);
  screens::show(CoinsIcon, false);
  screens::show(RobotIcon, false);
  screens::show(PotionIcon, false);
  if (!c) return;  // no record: nothing more to show
  if (engine::Text* t = CharacterName.get()) t->text = c->CharacterName;
  if (engine::Text* t = Descripation.get()) t->text = c->Discripation;
  characters::dress(*c, Body.get(), Skin.get());
  if (engine::Object* effect = c->Effect.get()) {
    effect->setActive(true);
    UsedEffect = effect;
  }
  switch (currencyOf(*c)) {
    case Currency::Robots:
      screens::write(Price, c->Robots);
      screens::show(RobotIcon, true);
      break;
    case Currency::Potions:
      screens::write(Price, c->Potions);
      screens::show(PotionIcon, true);
      break;
    case Currency::Coins:
      screens::write(Price, c->Price);
      screens::show(CoinsIcon, true);
      break;
  }
  showAmount(*c);
}

// Buys the character on view. Nothing is stored or charged without a record, a wallet and enough
// of the right currency.
void MyCharacterSelection::BuyCharacter() {
  const clsCharacterSelection* c = find(CurrentSelectedID);
  ShopData* wallet = ShopData::Instance.get();
  if (!c || !wallet) return;
  const Currency currency = currencyOf(*c);
  // Holding exactly the price is enough: 500 coins buy a character with Price 500.
  const bool enough = currency == Currency::Robots    ? ShopData::RobotsInHand >= c->Robots
                      : currency == Currency::Potions ? ShopData::PotionInHand >= c->Potions
                                                      : ShopData::CoinsInHand >= c->Price;
  if (!enough) {
    if (engine::Text* t = NoCoinsText.get()) t->text = shortText(currency);
    screens::show(NoCoins, true);
    return;
  }
  // Copied out of the record, so the steps after the popup and the event no longer read through
  // the pointer into CharacterSelection.
  const int id = c->ID;
  const int robots = c->Robots, potions = c->Potions, coins = c->Price;
  AudioManager::PlaySoundFx(BuyButtonSound);
  engine::prefs().setInt(characters::ownedKey(id), 1);
  engine::prefs().setInt("SelectedCharater", id);
  // No sender and an empty method: closing this popup calls nothing back.
  if (PurchaseConformation* popup = PurchaseConformation::Instance.get())
    popup->ShowMessage(nullptr, "", "You have a new Baby!");
  onNewCharacterSelected.raise(id);
  // Charged last, with ownership and choice already stored, so a wallet event raised by the charge
  // makes showSelected() draw the new character as the selected one.
  switch (currency) {
    case Currency::Robots: wallet->UseRobots(robots); break;
    case Currency::Potions: wallet->UsePotion(potions); break;
    case Currency::Coins: wallet->UseCoin(coins); break;
  }
}

// Ownership is not tested here; it rests on ChangeCharacter() showing the select button only for
// an owned character.
void MyCharacterSelection::SelectCharacter() {
  if (!find(CurrentSelectedID)) return;  // no record: nothing to select
  engine::prefs().setInt("SelectedCharater", CurrentSelectedID);
  onNewCharacterSelected.raise(CurrentSelectedID);
}

void MyCharacterSelection::awake() {
  instance = this;
  // Matches the default of characters::selected(): with nothing stored the choice is 0, which
  // therefore has to be owned.
  engine::prefs().setInt(characters::ownedKey(0), 1);
}

engine::Routine MyCharacterSelection::dressLater() {
  co_await engine::nextFrame();
  const clsCharacterSelection* c = find(characters::selected());
  if (!c) co_return;
  // Only switches the character's props on; unlike showProps() it hides none, so the display model
  // is expected to start without them.
  screens::showAll(c->EnableObjects, true);
  characters::dress(*c, Body.get(), Skin.get());
}

void MyCharacterSelection::onEnable() {
  // The display model subscribes to nothing and leaves the cat alone, and onDisable() skips the
  // same steps, so isEndLevel must not change while the component is enabled.
  if (isEndLevel) {
    startRoutine(dressLater());
    return;
  }
  showSelected(false);
  ShopData::OnFinishUpgrade.add(this, [this](enumItemType) { showSelected(true); });
  screens::show(cat, false);
}

void MyCharacterSelection::onDisable() {
  if (isEndLevel) return;
  ShopData::OnFinishUpgrade.remove(this);
  screens::show(cat, true);
}

void MyCharacterSelection::update() {
  if (!isEndLevel) paging::scroll(FPressed, BPressed, SBar.get(), LeftButton, RightButton);
}

// Runs after update(), so the scroll bar has already been moved by a held button when the swipe is
// judged.
void MyCharacterSelection::lateUpdate() {
  if (isEndLevel) return;
  const paging::Release r = paging::swipe(FPressed || BPressed, SBar ? SBar->value() : 0.0f, isPressed, IniPos, SbValue);
  if (!r.happened) return;
  // A release that moved the bar was a scroll, not a swipe, so the character stays.
  if (r.barMoved) {
    isPressed = false;
    return;
  }
  // isPressed stays set until the next press re-arms it.
  const int next = paging::page(CurrentSelectedID, r.step, int(CharacterSelection.size()));
  // The character's ID serves as the page number and the list size as the page count. An unchanged
  // page is skipped, which keeps the pose from restarting.
  if (next != CurrentSelectedID) ChangeCharacter(next);
}

void SelectCharacter::ButtonClick() {
  // Hidden first, so ShowCurrency stays visible even when it is also in the list.
  screens::showAll(PreDeactivateCurrency, false);
  screens::show(ShowCurrency, true);
  if (MyCharacterSelection* shop = MyCharacterSelection::instance.get()) shop->ChangeCharacter(CharacterID);
}

void SelectCharacter::onEnable() {
  // Repeats what the shop's awake() does, so that a slot enabled before the shop still finds
  // character 0 owned.
  if (CharacterID == 0) {
    engine::prefs().setInt(characters::ownedKey(0), 1);
    screens::show(LOckedImage, false);
  }
  screens::show(LOckedImage, engine::prefs().getInt(characters::ownedKey(CharacterID), 0) == 0);
  screens::show(SelectedObject, characters::selected() == CharacterID);
  // The event's id is ignored in favour of the store, so whoever raises it must have written
  // "SelectedCharater" first. A slot that loses the choice drops only its mark; its lock is left
  // as it was.
  MyCharacterSelection::onNewCharacterSelected.add(this, [this](int) {
    if (characters::selected() == CharacterID) {
      screens::show(SelectedObject, true);
      screens::show(LOckedImage, false);
    } else {
      screens::show(SelectedObject, false);
    }
  });
}

void SelectCharacter::onDisable() { MyCharacterSelection::onNewCharacterSelected.remove(this); }

// Works from this component's own list and, unlike characters::dress(), sets the skin on the
// renderer's material without a name check. With no record or no Skin the props are left alone
// too.
void IntroCharacterChange::onEnable() {
  const clsCharacterSelection* c = findIn(CharacterSelection, characters::selected());
  if (!c || !Skin) return;
  Skin->material()->setTexture("_MainTex", c->Skin);
  screens::showAll(c->EnableObjects, true);
}
