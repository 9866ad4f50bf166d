/*
 * Turns a pinch or a tap into the egg's pop, then swaps the opening screen for the gift box from a
 * routine that runs on after the gesture has been handled.
 */
#include "menus/InnerEggClick.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/input/TouchGestures.hpp"
#include "menus/InnerUI.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/AudioManager.hpp"

void InnerEggClick::onEnable() {
  engine::TouchGestures::onPinchIn.add(this, [this](const engine::Gesture&) { pop(); });
  engine::TouchGestures::onSimpleTap.add(this, [this](const engine::Gesture&) { pop(); });
}

void InnerEggClick::onDisable() {
  engine::TouchGestures::onPinchIn.remove(this);
  engine::TouchGestures::onSimpleTap.remove(this);
}

void InnerEggClick::pop() {
  // UI is optional here: with no UI, or no prompt set on it, the gesture goes straight on to the
  // pop.
  if (InnerUI* ui = UI.get(); ui && ui->PintchToturial && ui->PintchToturial->activeSelf()) return;
  if (auto* animator = obj().getComponentInChildren<engine::Animator>()) animator->setTrigger("isPopUp");
  AudioManager::PlaySoundFx(Supprice);
  screens::showAll(Step3, true);
  startRoutine(ShowGift());
}

engine::Routine InnerEggClick::ShowGift() {
  co_await engine::waitSeconds(1.8f);
  screens::show(GiftRoot, true);
  // UI is read again because the handle can have emptied during the wait.
  if (InnerUI* ui = UI.get()) ui->obj().setActive(false);
}
