/*
 * Watches the pointer and opens the egg once. update() records where a press began and where the
 * pointer was last held, and judges the gesture on release; split() then switches the scene
 * objects over and sets isExplode, which stops further input.
 */
#include "menus/SliceInTheMiddle.hpp"

#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Screen.hpp"
#include "menus/InnerUI.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/AudioManager.hpp"

namespace {
bool shown(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }
}  // namespace

void SliceInTheMiddle::start() { engine::Screen::setSleepTimeout(engine::Screen::kNeverSleep); }

void SliceInTheMiddle::update() {
  const InnerUI* ui = UI.get();
  if (!ui || !ui->isScrecthFinished || shown(ui->ActivateSliceToturial) || shown(ui->TapOpen) || isExplode) return;
  const engine::Pointer pointer = engine::Input::pointer();
  if (pointer.down) {
    if (!isMouseDown) {
      isMouseDown = true;
      mY = pointer.position.y;
    }
    // Stored while the pointer is down because the release is judged by the last held position.
    LastPostion = {pointer.position.x, pointer.position.y, 0};
    return;
  }
  if (!isMouseDown) return;
  isMouseDown = false;
  ++Tap;
  // Direction does not matter: from y = 400 to 560 or back is 160 and splits. Tap was already
  // raised for this release, so with numberOfTap at 5 short taps split on the sixth.
  if (std::abs(LastPostion.y - mY) > 150.0f || Tap > numberOfTap) split();
}

void SliceInTheMiddle::split() {
  if (engine::Object* e = egg.get()) {
    if (auto* animator = e->getComponent<engine::Animator>()) animator->setTrigger("isSplite");
  }
  startRoutine(HideShells());
  screens::show(InnerEgg, true);
  if (engine::Object* e = egg.get()) {
    if (auto* collider = e->getComponent<engine::Collider>()) collider->setEnabled(false);
  }
  if (InnerUI* ui = UI.get()) screens::show(ui->PintchToturial, true);
  AudioManager::PlaySoundFx(SlideCrackSound);
  screens::showAll(Step2, true);
  isExplode = true;
}

engine::Routine SliceInTheMiddle::HideShells() {
  co_await engine::waitSeconds(5.0f);
  screens::show(InnerEggShell1, false);
  screens::show(InnerEggShell2, false);
}
