/*
 * Moves a screen between hidden and shown with a pair of equally long tweens, one for alpha and
 * one for position. Show and Hide first drop the pair still running, then start a new one, or with
 * a fade of 0 set the end state within the call. The alpha tween alone carries the completion
 * callback, so that runs once per transition.
 */
#include "minigames/boat/PWLTMenuScreen.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

void PWLTMenuScreen::awake() {
  canvasGroup_ = getComponent<engine::CanvasGroup>();
  // A screen without a canvas group gets one, since fading depends on it. A missing rectangle is
  // tolerated: the screen then fades without sliding.
  if (!canvasGroup_) canvasGroup_ = obj().addComponent<engine::CanvasGroup>();
  rect_ = getComponent<engine::RectTransform>();
  setAlpha(0.0f);
}

void PWLTMenuScreen::stopTweens() {
  alphaTween.remove();
  posTween.remove();
}

void PWLTMenuScreen::setAlpha(float alpha) {
  if (auto* g = canvasGroup_.get()) g->alpha = alpha;
}

void PWLTMenuScreen::setPosition(engine::Vec2 p) {
  if (auto* r = rect_.get()) r->anchoredPosition = p;
}

void PWLTMenuScreen::Show(float fade, TransitionDirection /*direction*/, std::function<void()> callback) {
  obj().setActive(true);
  stopTweens();
  auto& tweens = engine::Tween::current();
  if (fade != 0.0f) {
    // Alpha sets out from its present value, so a Show that interrupts a Hide at 0.4 goes on from
    // 0.4, while the position jumps to the start of the slide.
    alphaTween = tweens
                     .floatTo([this] { return canvasGroup_ ? canvasGroup_->alpha : 0.0f; },
                              [this](float a) { setAlpha(a); }, 1.0f, fade)
                     .setRealTime()
                     .setOwner(object());
    if (callback) alphaTween.setOnComplete(std::move(callback));
    setPosition({0.0f, kSlide});
    posTween = tweens
                   .vec2To([this] { return rect_ ? rect_->anchoredPosition : engine::Vec2(0); },
                           [this](engine::Vec2 p) { setPosition(p); }, {0.0f, 0.0f}, fade)
                   .setRealTime()
                   .setOwner(object());
  } else {
    setAlpha(1.0f);
    // Here the callback runs before the default item is selected below, so a selection it makes is
    // replaced.
    if (callback) callback();
  }
  if (auto* events = engine::EventSystem::current()) events->setSelectedObject(defaultUIItem.get());
}

void PWLTMenuScreen::Hide(float fade, TransitionDirection /*direction*/, std::function<void()> callback) {
  stopTweens();
  if (fade == 0.0f) {
    setAlpha(0.0f);
    // Switched off before the callback, here and after a fade, so a callback that shows this same
    // screen again is not undone.
    obj().setActive(false);
    if (callback) callback();
    return;
  }
  auto& tweens = engine::Tween::current();
  alphaTween = tweens
                   .floatTo([this] { return canvasGroup_ ? canvasGroup_->alpha : 0.0f; },
                            [this](float a) { setAlpha(a); }, 0.0f, fade)
                   .setRealTime()
                   .setOwner(object())
                   .setOnComplete([this, callback = std::move(callback)] {
                     obj().setActive(false);
                     if (callback) callback();
                   });
  setPosition({0.0f, 0.0f});
  posTween = tweens
                 .vec2To([this] { return rect_ ? rect_->anchoredPosition : engine::Vec2(0); },
                         [this](engine::Vec2 p) { setPosition(p); }, {0.0f, kSlide}, fade)
                 .setRealTime()
                 .setOwner(object());
}
