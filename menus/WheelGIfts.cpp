#include "menus/WheelGIfts.hpp"

#include "engine/core/Message.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/GUIScript.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"

void WheelGIfts::onEnable() { startRoutine(CountDown()); }

engine::Routine WheelGIfts::CountDown() {
  co_await engine::waitSeconds(TimeWait);
  Next();
}

void WheelGIfts::Next() {
  const LevelManager* track = LevelManager::Instance.get();
  const MyCharacter* mc = MyCharacter::Instance.get();
  const bool endless = track && track->_InfinityMode;
  if (endless || !mc || !mc->isLevelWin) {
    screens::show(GameOverRoot, true);
  } else if (GUIScript* hud = GUIScript::Instance.get()) {
    screens::show(hud->GameWin, true);
  }
  screens::show(WhelRoot2, false);
}

bool WheelGIfts::onMessage(const engine::Message& message) {
  return message.route("Next", this, &WheelGIfts::Next);
}
