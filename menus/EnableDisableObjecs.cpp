/*
 * Switches objects on and off and then draws and pays a prize. isOnlyList stops after the
 * switching; otherwise isEggGift chooses between eggPrize and runPrize. Both show the picture,
 * write its text and add the amount to a ShopData counter under the matching key. As this hangs on
 * onEnable, showing the object again runs it again.
 */
#include "menus/EnableDisableObjecs.hpp"

#include <string>

#include "engine/core/Message.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"

void EnableDisableObjecs::onEnable() {
  for (const auto& o : EnableObject) screens::show(o, true);
  for (const auto& o : DisableoBjects) screens::show(o, false);
  if (isOnlyList) return;
  if (isEggGift)
    eggPrize();
  else
    runPrize();
}

void EnableDisableObjecs::eggPrize() {
  static const int kCoins[6] = {10, 20, 40, 50, 70, 100};
  screens::show(giftbox, false);
  screens::show(Paritcal, true);
  // Eleven outcomes: 0 to 5 pick a coin amount, 6 to 10 an item.
  const int draw = screens::random().range(0, 11);
  // One or two pieces. Drawn even when coins are won, so moving it below the branch would change
  // the sequence of later draws.
  const int count = screens::random().range(1, 3);
  if (draw < 6) {
    screens::show(CoinBag, true);
    screens::write(CoinBag.get(), std::to_string(kCoins[draw]) + " Coins");
    screens::pay(ShopData::CoinsInHand, "CoinsInHand", kCoins[draw]);
    return;
  }
  // A row keeps picture, counter and key together, so the prize shown is the one paid.
  struct Item {
    engine::Handle<engine::Object> EnableDisableObjecs::*picture;
    std::int32_t* amount;
    const char* key;
  };
  static const Item kItems[5] = {
      {&EnableDisableObjecs::Magnet, &ShopData::MagnetInHjand, "MagnetInHjand"},
      {&EnableDisableObjecs::Kart, &ShopData::KartInHand, "KartInHand"},
      {&EnableDisableObjecs::Shield, &ShopData::SupperPowerInHand, "SupperPowerInHand"},
      {&EnableDisableObjecs::Rocket, &ShopData::JetInHand, "JetInHand"},
      {&EnableDisableObjecs::JumpShoue, &ShopData::JumpShoueInHand, "JumpShoueInHand"},
  };
  // Shifts the draw past the six coin outcomes: draw 8 gives row 2, the shield, and a count of 2
  // writes "+ 2".
  const Item& item = kItems[draw - 6];
  screens::show(this->*item.picture, true);
  screens::write((this->*item.picture).get(), "+ " + std::to_string(count));
  screens::pay(*item.amount, item.key, count);
}

void EnableDisableObjecs::runPrize() {
  const MyCharacter* mc = MyCharacter::Instance.get();
  if (mc && mc->GiftCount != 0) return;  // the gift taken is paid by the box
  static const int kCoins[6] = {50, 100, 200, 300, 400, 500};
  screens::show(giftbox, false);
  screens::show(Paritcal, true);
  screens::show(BackButton, true);
  // The bound 6 is the length of kCoins and must change with it.
  const int coins = kCoins[screens::random().range(0, 6)];
  screens::show(CoinBag, true);
  screens::write(CoinBag.get(), std::to_string(coins) + " Coins");
  screens::pay(ShopData::CoinsInHand, "CoinsInHand", coins);
}

void EnableDisableObjecs::Back() { screens::show(WheelRoot, false); }

bool EnableDisableObjecs::onMessage(const engine::Message& message) {
  return message.route("Back", this, &EnableDisableObjecs::Back);
}
