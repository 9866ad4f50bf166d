/*
 * Opens a gift box, pays a drawn prize and lets ad answers double it. A press in update only sets
 * the trigger and TapClicked; BoxOPen then draws GiftID, and prize turns that id into the table
 * row that payment and display share. TVal carries the amount shown. DoubleUPBUttonClick,
 * QuorzelVideoAdFinished and UpdateDoubleValue form a loop that SpawnedTime ends.
 */
#include "menus/GiftManager.hpp"

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Message.hpp"
#include "engine/input/Input.hpp"
#include "menus/AddRandomTexture.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/AudioManager.hpp"
#include "runner/ShopData.hpp"

// One table row per prize. The picture is a member pointer, so a single static table serves any
// GiftManager.
struct GiftManager::Prize {
  int value;  // coins, or 1 piece
  bool coins;
  std::int32_t* amount;
  const char* key;
  engine::Handle<engine::Object> GiftManager::*picture;
};

const GiftManager::Prize& GiftManager::prize(int id) {
  static const Prize kPrizes[11] = {
      {50, true, &ShopData::CoinsInHand, "CoinsInHand", &GiftManager::CoinBagl},
      {100, true, &ShopData::CoinsInHand, "CoinsInHand", &GiftManager::CoinBagl},
      {200, true, &ShopData::CoinsInHand, "CoinsInHand", &GiftManager::CoinBagl},
      {300, true, &ShopData::CoinsInHand, "CoinsInHand", &GiftManager::CoinBagl},
      {400, true, &ShopData::CoinsInHand, "CoinsInHand", &GiftManager::CoinBagl},
      {500, true, &ShopData::CoinsInHand, "CoinsInHand", &GiftManager::CoinBagl},
      {1, false, &ShopData::MagnetInHjand, "MagnetInHjand", &GiftManager::Magnet},
      {1, false, &ShopData::KartInHand, "KartInHand", &GiftManager::Kart},
      {1, false, &ShopData::SupperPowerInHand, "SupperPowerInHand", &GiftManager::SuperPower},
      {1, false, &ShopData::JetInHand, "JetInHand", &GiftManager::Rocket},
      {1, false, &ShopData::JumpShoueInHand, "JumpShoueInHand", &GiftManager::JumpShoue},
  };
  // An id outside the table falls back to row 0, the 50 coins.
  return kPrizes[id < 0 || id > 10 ? 0 : id];
}

void GiftManager::start() {
  screens::show(TapToStart, true);
  AudioManager::PlaySoundFx(LoadSound);
  AddRandomTexture::apply(texture, rs);
}

void GiftManager::update() {
  // TapClicked lets only the first press through; later ones would replay the trigger and the
  // sound.
  if (TapClicked || !engine::Input::pointer().pressed) return;
  if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("Tap");
  screens::show(TapToStart, false);
  AudioManager::PlaySoundFx(TapSound);
  TapClicked = true;
}

void GiftManager::BoxOPen() {
  for (const auto& o : EnableObjectAfterAnimatioon) screens::show(o, true);
  for (const auto& o : DisableOPenBox) screens::show(o, false);
  // Kept in the field because the video's answer looks up the same prize again.
  GiftID = screens::random().range(0, 11);
  const Prize& p = prize(GiftID);
  TVal = p.value;
  screens::pay(*p.amount, p.key, p.value);
  showPrize();
  screens::show(MajicPuff, true);
  screens::show(GiftPartical, true);
  UpdateDoubleValue();
}

// Writes TVal and not the table's value, so after a doubling the text shows the new total.
void GiftManager::showPrize() {
  const Prize& p = prize(GiftID);
  const engine::Handle<engine::Object>& picture = this->*p.picture;
  screens::show(picture, true);
  screens::write(picture.get(), p.coins ? std::to_string(TVal) + " Coins" : "+ " + std::to_string(TVal));
}

void GiftManager::UpdateDoubleValue() {
  // SpawnedTime runs 0, 2, 3, 4. The call at 0 shows the button without a draw, the calls at 2 and
  // 3 each draw, and a draw that fails still uses up its turn.
  if (SpawnedTime == 0) {
    screens::show(DoubleUPButon, true);
    SpawnedTime = 2;
    return;
  }
  if (SpawnedTime > 3) return;
  if (screens::random().range(0, 2) == 1) screens::show(DoubleUPButon, true);
  ++SpawnedTime;
}

void GiftManager::DoubleUPBUttonClick() {
  // Hidden before the request: without an ad service the answer arrives during the call and may
  // show the button again, which hiding it afterwards would undo.
  screens::show(DoubleUPButon, false);
  askForFullScreenAd(obj(), "QuorzelShowVideoAdIncentive");
}

void GiftManager::QuorzelVideoAdFinished(bool) {
  const Prize& p = prize(GiftID);
  TVal *= 2;
  // Pays only the added half, as the rest is in the wallet already: 100 paid at the opening, then
  // TVal 200 pays 100 and TVal 400 pays 200, 400 in all.
  screens::pay(*p.amount, p.key, TVal / 2);
  showPrize();
  if (engine::Text* text = screens::textOf((this->*p.picture).get())) {
    if (auto* animator = text->getComponent<engine::Animator>()) animator->setTrigger("Replay");
    // Switched off here and on again by Blink 0.1 seconds later, so the changed amount flashes.
    text->obj().setActive(false);
    startRoutine(Blink(engine::Handle<engine::Object>(text->object())));
  }
  UpdateDoubleValue();
  AudioManager::PlaySoundFx(TapSound);
}

engine::Routine GiftManager::Blink(engine::Handle<engine::Object> text) {
  co_await engine::waitSeconds(0.1);
  screens::show(text, true);
}

bool GiftManager::onMessage(const engine::Message& message) {
  return message.route("BoxOPen", this, &GiftManager::BoxOPen) ||
         message.route("DoubleUPBUttonClick", this, &GiftManager::DoubleUPBUttonClick) ||
         message.route("UpdateDoubleValue", this, &GiftManager::UpdateDoubleValue) ||
         message.route("QuorzelVideoAdFinished", this, &GiftManager::QuorzelVideoAdFinished);
}
