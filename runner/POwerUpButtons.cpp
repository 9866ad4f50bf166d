/*
 * Turns a button press, called directly or routed from a message by name, into one spent power-up.
 * Each Start method passes its kind to press(), which finds the matching stock, asks the runner
 * whether it can start, then spends, saves and starts in that order. The display refresh and the
 * sound come last, so they follow accepted presses only.
 */
#include "runner/POwerUpButtons.hpp"

#include <cstdint>

#include "engine/core/Message.hpp"
#include "engine/platform/Prefs.hpp"
#include "runner/AudioManager.hpp"
#include "runner/GUIScript.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"

void POwerUpButtons::StartJet() { press(enumItemType::Fly); }
void POwerUpButtons::StartKart() { press(enumItemType::kart); }
void POwerUpButtons::StartMagnet() { press(enumItemType::Magnet); }
void POwerUpButtons::StartShiledAction() { press(enumItemType::Shield); }
void POwerUpButtons::StartJumpBall() { press(enumItemType::JumpBall); }

void POwerUpButtons::press(enumItemType kind) {
  struct Stock {
    enumItemType kind;
    std::int32_t* amount;
    const char* key;
  };
  // The rows hold addresses of the ShopData statics, so this table is built once and still reads
  // the current amounts on every press.
  static const Stock kStocks[] = {
      {enumItemType::Fly, &ShopData::JetInHand, "JetInHand"},
      {enumItemType::kart, &ShopData::KartInHand, "KartInHand"},
      {enumItemType::Magnet, &ShopData::MagnetInHjand, "MagnetInHjand"},
      {enumItemType::Shield, &ShopData::SupperPowerInHand, "SupperPowerInHand"},
      {enumItemType::JumpBall, &ShopData::JumpShoueInHand, "JumpShoueInHand"},
  };
  const Stock* stock = nullptr;
  for (const Stock& s : kStocks)
    if (s.kind == kind) stock = &s;
  MyCharacter* runner = MyCharacter::Instance.get();
  // The order matters: the null checks come before the reads they protect. All refusals leave
  // here, before the stock is touched.
  if (!stock || *stock->amount <= 0 || !runner || !runner->canStart(kind)) return;
  *stock->amount -= 1;
  // Saved at once because this change bypasses ShopData's own operations: a stock of 3 becomes 2
  // both in memory and under its key.
  engine::prefs().setInt(stock->key, *stock->amount);
  // The kart starts by a plain call, while the others are routines that advance only when handed
  // to startRoutine().
  switch (kind) {
    case enumItemType::Fly: startRoutine(runner->FlyAction()); break;
    case enumItemType::kart: runner->KartAction(nullptr, nullptr); break;
    case enumItemType::Magnet: startRoutine(runner->MagnetAction(nullptr)); break;
    case enumItemType::Shield: startRoutine(runner->ShieldAction(engine::Handle<engine::Collider>())); break;
    case enumItemType::JumpBall: startRoutine(runner->JumpBallStart(nullptr)); break;
    default: break;
  }
  // Started on the display object, so this routine belongs to it and not to the button.
  if (GUIScript* gui = GUIScript::Instance.get()) gui->startRoutine(gui->UpdatePuwerUpas());
  AudioManager::PlaySoundFx(AudioClip);
}

bool POwerUpButtons::onMessage(const engine::Message& message) {
  return message.route("StartJet", this, &POwerUpButtons::StartJet) ||
         message.route("StartKart", this, &POwerUpButtons::StartKart) ||
         message.route("StartMagnet", this, &POwerUpButtons::StartMagnet) ||
         message.route("StartShiledAction", this, &POwerUpButtons::StartShiledAction) ||
         message.route("StartJumpBall", this, &POwerUpButtons::StartJumpBall);
}
