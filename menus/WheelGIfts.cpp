/*
 * Shows one prize over the wheel and closes itself after an ad. Enabling it clears the last prize
 * and locks the wheel; WitOutCharacter() then shows the new one, a press or the back key asks for
 * the ad, and the answer brings the wheel back and deactivates this object. Next() is the separate
 * way on to the win or game-over screen.
 */
#include "menus/WheelGIfts.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/ScreenTools.hpp"
#include "menus/Wheel.hpp"
#include "runner/GUIScript.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"

void WheelGIfts::onEnable() {
  for (const auto& o : DisableObjects) screens::show(o, false);
  WaitForToCheckExit = engine::Time::time() + 0.5;
  for (const auto* picture : {&CoinBag, &Magnet, &Kart, &Shield, &Rocket, &JumpShoue, &Bank, &Life})
    screens::show(*picture, false);
  screens::show(WheelRoot, false);
  if (Wheel* wheel = _wheel.get()) wheel->isWheelActive = false;
}

void WheelGIfts::update() {
  // Input is ignored for the first 0.5 s, so a press meant for the wheel does not close the prize
  // at once.
  if (engine::Time::time() < WaitForToCheckExit) return;
  if (engine::Input::pointer().pressed || engine::Input::keyReleased(engine::Key::Escape))
    askForFullScreenAd(obj(), "QuorzelShowVideoAdInstant");
}

void WheelGIfts::WitOutCharacter(int picture) {
  static const char* const kCoins[5] = {"1000 Coins", "500 Coins", "200 Coins", "100 Coins", "2000 Coins"};
  screens::show(Paritcal, true);
  const engine::Handle<engine::Object>* shown = nullptr;
  const char* text = "+ 1";
  // Pictures 0 to 4 share the coin bag and differ in text; picture 4 reads 2000 Coins, the gain
  // Wheel pays for C10000.
  if (picture >= 0 && picture <= 4) {
    shown = &CoinBag;
    text = kCoins[picture];
  } else {
    switch (picture) {
      case 5: shown = &Magnet; break;
      case 6: shown = &Kart; break;
      case 7: shown = &Shield; break;
      case 8: shown = &Rocket; break;
      case 9: shown = &JumpShoue; break;
      // The bank picture gets no text, so this case returns before the write below.
      case 10: screens::show(Bank, true); return;
      case 11: shown = &Life; break;
      default: return;
    }
  }
  screens::show(*shown, true);
  screens::write(shown->get(), text);
}

void WheelGIfts::QuorzelVideoAdFinished(bool) {
  screens::show(WheelRoot, true);
  if (Wheel* wheel = _wheel.get()) wheel->setWheelActive();
  screens::show(GameRootUI, true);
  screens::show(txtTime, true);
  obj().setActive(false);
}

void WheelGIfts::Next() {
  const LevelManager* track = LevelManager::Instance.get();
  const MyCharacter* mc = MyCharacter::Instance.get();
  const bool endless = track && track->_InfinityMode;
  // A missing character counts as no win, and a missing track as not endless.
  if (endless || !mc || !mc->isLevelWin) {
    screens::show(GameOverRoot, true);
  } else if (GUIScript* hud = GUIScript::Instance.get()) {
    screens::show(hud->GameWin, true);
  }
  screens::show(WhelRoot2, false);
}

bool WheelGIfts::onMessage(const engine::Message& message) {
  return message.route("Next", this, &WheelGIfts::Next) ||
         message.route("WitOutCharacter", this, &WheelGIfts::WitOutCharacter) ||
         message.route("QuorzelVideoAdFinished", this, &WheelGIfts::QuorzelVideoAdFinished);
}
