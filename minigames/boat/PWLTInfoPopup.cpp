/*
 * Shows one message at a time, sliding it in from the right, drifting it slowly across the middle
 * and sending it out to the left while it fades in and out. ShowMessage and ShowCountdown prepare
 * the text and the bar, then both hand over to show(), which picks the picture and chains the
 * tweens. A new message takes over from the one on screen instead of waiting, and isShowing tells
 * that there are tweens to remove.
 */
#include "minigames/boat/PWLTInfoPopup.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"

void PWLTInfoPopup::start() {
  canvasGroup = getComponent<engine::CanvasGroup>();
  text = obj().getComponentInChildren<engine::Text>(true);
  if (engine::Object* c = obj().findChild("Countdown")) countdown = c->getComponent<engine::CanvasGroup>();
  if (engine::Object* bar = obj().findChild("Countdown/Progress"))
    countdownProgress = bar->getComponent<engine::RectTransform>();
  if (canvasGroup) canvasGroup->alpha = 0.0f;
  if (countdown) countdown->alpha = 0.0f;
}

void PWLTInfoPopup::ShowMessage(const std::string& message, float duration, float fadeTime, int id) {
  if (popuppic) popuppic->setActive(false);
  if (text) text->text = message;
  if (countdown) countdown->alpha = 0.0f;
  show(duration, fadeTime, id);
}

void PWLTInfoPopup::ShowCountdown(const std::string& message, float duration, float fadeTime, int id) {
  // An earlier countdown may still be shrinking the bar, so its tween goes before the scale is
  // reset.
  if (isShowing) countdownTween.remove();
  if (text) text->text = message;
  if (countdown) countdown->alpha = 1.0f;
  if (engine::Handle<engine::RectTransform> bar = countdownProgress) {
    bar->obj().setLocalScale({1, 1, 1});
    countdownTween = engine::Tween::current()
                         .vec3To([bar] { return bar ? bar->obj().localScale() : engine::Vec3(1); },
                                 [bar](engine::Vec3 s) {
                                   if (bar) bar->obj().setLocalScale(s);
                                 },
                                 {0, 1, 1}, duration)
                         .setDelay(fadeTime)
                         .setEase(engine::Ease::Linear)
                         .setOwner(object());
  }
  show(duration, fadeTime, id);
}

// With a duration of 2 s and fades of 0.3 s the popup lasts 2.6 s: in during 0.3, up for 2, out
// during 0.3. The fade and the slide are separate chains that keep step because they use the same
// times.
void PWLTInfoPopup::show(float duration, float fadeTime, int id) {
  if (engine::Object* pic = popuppic.get()) {
    auto* image = pic->getComponent<engine::Image>();
    // Entry 0 of sprites is never shown. With four entries, ids 1 to 3 have a picture, 4 and above
    // log a warning, and 0 or less goes without one silently.
    if (id >= 1 && size_t(id) >= sprites.size())
      engine::logWarning("Popup has no icon " + std::to_string(id) + "; message shown without one");
    if (id < 1 || size_t(id) >= sprites.size()) {
      pic->setActive(false);
      if (image) image->sprite = {};
    } else {
      pic->setActive(true);
      if (image) image->sprite = sprites[size_t(id)];
    }
  }
  // Only an id with a picture makes the boat spin, so plain messages such as the record one leave
  // it alone.
  if (id >= 1 && size_t(id) < sprites.size())
    if (PWLTPlayerControl* boat = playercontrol.get()) boat->MakePickupSpin();
  if (isShowing) {
    // Each stage stores its tween in the same member, so this removes whichever stage is running,
    // and its completion cannot start the next one over the new message.
    alphaTween.remove();
    positionTween.remove();
  }
  isShowing = true;
  auto& tweens = engine::Tween::current();
  engine::Handle<engine::CanvasGroup> g = canvasGroup;
  if (g) {
    auto get = [g] { return g ? g->alpha : 0.0f; };
    auto set = [g](float a) {
      if (g) g->alpha = a;
    };
    // Starts from the current alpha, so a message that replaces a visible one does not blink out
    // first.
    alphaTween = tweens.floatTo(get, set, 1.0f, fadeTime).setOwner(object()).setOnComplete([this, get, set, duration, fadeTime] {
      alphaTween = engine::Tween::current()
                       .floatTo(get, set, 0.0f, fadeTime)
                       .setDelay(duration)
                       .setOwner(object())
                       .setOnComplete([this] { isShowing = false; });
    });
  }
  if (auto* rect = getComponent<engine::RectTransform>()) {
    engine::Handle<engine::RectTransform> r = rect;
    const float y = rect->anchoredPosition.y;
    // Only x moves, from 200 through 30 and -30 to -200; y keeps the height set in the scene.
    rect->anchoredPosition = {200.0f, y};
    auto get = [r] { return r ? r->anchoredPosition : engine::Vec2(0); };
    auto set = [r](engine::Vec2 p) {
      if (r) r->anchoredPosition = p;
    };
    positionTween = tweens.vec2To(get, set, {30.0f, y}, fadeTime)
                        .setEase(engine::Ease::Linear)
                        .setOwner(object())
                        .setOnComplete([this, get, set, y, duration, fadeTime] {
                          positionTween = engine::Tween::current()
                                              .vec2To(get, set, {-30.0f, y}, duration)
                                              .setEase(engine::Ease::Linear)
                                              .setOwner(object())
                                              .setOnComplete([this, get, set, y, fadeTime] {
                                                positionTween = engine::Tween::current()
                                                                    .vec2To(get, set, {-200.0f, y}, fadeTime)
                                                                    .setEase(engine::Ease::Linear)
                                                                    .setOwner(object());
                                              });
                        });
  }
}
