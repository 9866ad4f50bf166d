/*
 * Runs the egg-opening screen from update(), which turns the egg and measures the scratching,
 * while the rotate handlers only set the held flags it reads. Left and Right double as the stage
 * marker, since update() stops early once they are empty. Leaving goes through loadSceneName and
 * waitingForAd_: leaveFor() sets both, and the ad's answer clears the flag and loads the name.
 */
#include "menus/InnerUI.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/ScratchIt.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/AudioManager.hpp"

namespace {
bool shown(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }
}  // namespace

void InnerUI::TRubIT() { screens::show(RubToturial, false); }

void InnerUI::TOPen() {
  screens::show(TapOpen, false);
  screens::show(ActivateSliceToturial, true);
}

void InnerUI::SlideOpen() { screens::show(ActivateSliceToturial, false); }

void InnerUI::Pinctch() { startRoutine(HidePinch()); }

// Waits for about one frame, so the prompt still counts as active for a gesture handled in the
// same frame, and InnerEggClick::pop() ignores that gesture.
engine::Routine InnerUI::HidePinch() {
  co_await engine::waitSeconds(engine::Time::deltaTime());
  screens::show(PintchToturial, false);
}

void InnerUI::update() {
  if (shown(ActivateSliceToturial)) return;
  if (engine::Object* egg = Egg.get()) {
    // Scaled by frame time to keep the speed independent of the frame rate: a 0.02 s frame turns
    // by 1. With both buttons held the two turns cancel out.
    const float turn = 50.0f * engine::Time::deltaTime();
    if (isLeftPressed) egg->rotate({0, 0, turn});
    if (isRightPressed) egg->rotate({0, 0, -turn});
  }
  ScratchIt* left = Left.get();
  ScratchIt* right = Right.get();
  if (!left || !right) return;
  const float sum = left->ScratchCompleted() + right->ScratchCompleted();
  if (engine::Image* bar = progressBar.get()) bar->fillAmount = sum;
  // Measures of 0.5 and 0.4 keep the stage going; 0.5 and 0.47 end it at 0.97, which is why the
  // bar is then set to a full 1.
  if (sum <= 0.95f) return;
  startRoutine(ClearPending());
  screens::showAll(Step1, true);
  if (engine::Image* bar = progressBar.get()) bar->fillAmount = 1;
  engine::destroy(left->object());
  engine::destroy(right->object());
  // With the handles empty the next update() returns at the null check above, so the stage ends
  // only once.
  Left.reset();
  Right.reset();
  isScrecthFinished = true;
  AudioManager::PlaySoundFx(AudioScretchFinishAudio);
  screens::show(TapOpen, true);
}

engine::Routine InnerUI::ClearPending() {
  co_await engine::waitSeconds(0.5f);
  // A leave still waiting for its ad keeps its scene.
  if (!waitingForAd_) loadSceneName.clear();
}

void InnerUI::leaveFor(const char* scene) {
  loadSceneName = scene;
  waitingForAd_ = true;
  askForFullScreenAd(obj());
}

void InnerUI::QuorzelVideoAdFinished(bool) {
  waitingForAd_ = false;
  if (!loadSceneName.empty()) screens::load(loadSceneName);
}

bool InnerUI::onMessage(const engine::Message& message) {
  return message.route("QuorzelVideoAdFinished", this, &InnerUI::QuorzelVideoAdFinished);
}
