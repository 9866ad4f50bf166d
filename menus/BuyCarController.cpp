/*
 * Shows one kart at a time from the stored preferences and the shared wallet. Paging, thumbnails,
 * buying and selecting all end in SelectCar, which redraws buttons, price and markers, so buying
 * and selecting store their result before calling it. Thumbnails reach the garage through the
 * static Instance and follow wallet events to keep their locks current.
 */
#include "menus/BuyCarController.hpp"

#include <string>

#include "engine/platform/Prefs.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/ScreenTools.hpp"
#include "menus/ShopPaging.hpp"
#include "runner/ShopData.hpp"

std::string BuyCarController::ownedKey(int id) { return "Kart-" + std::to_string(id); }
bool BuyCarController::owned(int id) { return engine::prefs().getInt(ownedKey(id), 0) == 1; }

// Returns a pointer into Cars, valid only until that list changes.
const clsBuyCar* BuyCarController::find(int id) const {
  for (const clsBuyCar& car : Cars)
    if (car.CarID == id) return &car;
  return nullptr;
}

// Hides the three buttons and all models first, then shows what fits the kart. An id without a
// record still becomes SelectedID, but leaves them hidden.
void BuyCarController::SelectCar(int ID) {
  screens::show(BuyButton, false);
  screens::show(SelectBtton, false);
  screens::show(SelectedButton, false);
  const int current = engine::prefs().getInt("CurrentCar", 0);
  screens::write(CoinsLeft, ShopData::CoinsInHand);
  SelectedID = ID;
  for (const clsBuyCar& car : Cars) screens::show(car.MainObject, false);
  if (const clsBuyCar* car = find(ID)) {
    screens::show(car->MainObject, true);
    engine::Object* price = Price ? &Price->obj() : nullptr;
    // Kart 0 needs no ownership key, so it never gets a buy button or a price.
    if (ID == 0) {
      screens::show(current != 0 ? SelectBtton : SelectedButton, true);
      screens::show(BuyButton, false);
      if (price) price->setActive(false);
    } else if (owned(ID)) {
      screens::show(BuyButton, false);
      if (price) price->setActive(false);
      screens::show(current == ID ? SelectedButton : SelectBtton, true);
    } else {
      screens::show(BuyButton, true);
      if (price) price->setActive(true);
      screens::write(Price, car->Coins);
    }
  }
  SetAmorAndJump();
}

void BuyCarController::SetAmorAndJump() {
  const engine::Handle<engine::Object>* amor[] = {&ALevel1A, &ALevel2A, &ALevel3A, &ALevel4A, &ALevel5A};
  const engine::Handle<engine::Object>* jump[] = {&SLevel1A, &SLevel2A, &SLevel3A, &SLevel4A, &SLevel5A};
  // The markers start visible and a level hides them from the first up: armour 3 hides markers 1
  // to 3 and leaves 4 and 5. Kart 0 keeps all five, as does a level outside 1 to 5.
  for (int i = 0; i < 5; ++i) {
    screens::show(*amor[i], true);
    screens::show(*jump[i], true);
  }
  if (SelectedID == 0) return;
  const clsBuyCar* car = find(SelectedID);
  if (!car) return;
  if (car->Amor >= 1 && car->Amor <= 5)
    for (int i = 0; i < car->Amor; ++i) screens::show(*amor[i], false);
  if (car->Jump >= 1 && car->Jump <= 5)
    for (int i = 0; i < car->Jump; ++i) screens::show(*jump[i], false);
}

void BuyCarController::storeCurrent(const clsBuyCar* car) {
  engine::prefs().setInt("CurrentCar", SelectedID);
  if (car) {
    engine::prefs().setInt("KartJump", car->Jump);
    engine::prefs().setInt("KartShield", car->Amor);
  }
}

void BuyCarController::BuyCar() {
  const clsBuyCar* car = find(SelectedID);
  if (!car) return;  // no record: nothing to sell
  // Coins equal to the price are enough: 500 coins buy a kart priced 500, while 499 bring up the
  // notice and change nothing.
  if (ShopData::CoinsInHand < car->Coins) {
    screens::show(NotHaveMoney, true);
    return;
  }
  if (ShopData* wallet = ShopData::Instance.get()) wallet->UseCoin(car->Coins);
  engine::prefs().setInt(ownedKey(SelectedID), 1);
  if (PurchaseConformation* popup = PurchaseConformation::Instance.get())
    popup->ShowMessage(nullptr, "", "You own a new car!");
  // The bought kart becomes the current one before the redraw, so SelectCar reads the new value
  // and shows SelectedButton.
  storeCurrent(car);
  SelectCar(SelectedID);
}

void BuyCarController::Select() {
  const clsBuyCar* car = find(SelectedID);
  if (!car) return;  // no record: nothing to select
  storeCurrent(car);
  SelectCar(SelectedID);
}

void BuyCarController::onEnable() {
  const int current = engine::prefs().getInt("CurrentCar", 0);
  screens::show(cat, false);
  SelectCar(current);
}

void BuyCarController::start() {
  SelectedID = 0;
  Instance = this;
}

void BuyCarController::onDisable() { screens::show(cat, true); }

void BuyCarController::update() { paging::scroll(FPressed, BPressed, SBar.get(), LeftButton, RightButton); }

void BuyCarController::lateUpdate() {
  // Either held scroll button is passed along with the bar value, and a missing scrollbar counts
  // as 0.
  const paging::Release r = paging::swipe(FPressed || BPressed, SBar ? SBar->value() : 0.0f, isPressed, IniPos, SbValue);
  if (!r.happened) return;
  isPressed = false;
  // The page number is used directly as a kart id, so five karts need ids 0 to 4. An unchanged
  // page skips the redraw.
  const int next = paging::page(SelectedID, r.step, int(Cars.size()));
  if (next != SelectedID) SelectCar(next);
}

void CarSelectionClick::refreshLock() { screens::show(Lock, CarID != 0 && !BuyCarController::owned(CarID)); }

void CarSelectionClick::CarClick() {
  if (BuyCarController* garage = BuyCarController::Instance.get()) garage->SelectCar(CarID);
  refreshLock();
}

void CarSelectionClick::onEnable() {
  refreshLock();
  // The subscription is keyed by this component, and onDisable removes it by the same key;
  // otherwise the captured pointer could be called after the thumbnail is gone.
  ShopData::OnFinishUpgrade.add(this, [this](enumItemType) { refreshLock(); });
}

void CarSelectionClick::onDisable() { ShopData::OnFinishUpgrade.remove(this); }
