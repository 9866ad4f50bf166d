/*
 * Runs the intro and its sound as two side-by-side routines, then hands the scene over to the run.
 * Intro() waits WaitTime, and in endless mode WaitTimePlayMode as well, so 20 and 3 seconds start
 * the run after 23.
 */
#include "runner/LoadMainScene.hpp"

#include "engine/platform/Prefs.hpp"
#include "runner/AudioManager.hpp"

namespace {
void show(const engine::Handle<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.get()) obj->setActive(on);
}
}  // namespace

void LoadMainScene::onEnable() {
  _InfinityMode = engine::prefs().getInt("IsInfinity", 0) == 1;
  startRoutine(Intro());
  startRoutine(PlaySound());
}

engine::Routine LoadMainScene::Intro() {
  show(canvas, false);
  co_await engine::waitSeconds(WaitTime);
  if (_InfinityMode) {
    show(playMode, true);
    co_await engine::waitSeconds(WaitTimePlayMode);
  }
  proceedWithGameLoad();
}

engine::Routine LoadMainScene::PlaySound() {
  co_await engine::waitSeconds(0.2);
  AudioManager::PlaySoundFx(BabySitterSound);
}

void LoadMainScene::proceedWithGameLoad() {
  // In level runs Intro() does not show the panel, so there this only makes sure it is off.
  show(playMode, false);
  show(canvas, true);
  isLoadMainMenue = true;
  if (MyCharacter* mc = MC.get()) mc->StartMovingFromIntro = true;
  // Switched on first, off second: an object in both lists ends off.
  for (const auto& o : EnableObjects) show(o, true);
  for (const auto& o : DisableObject) show(o, false);
  engine::destroy(root.get());
}
