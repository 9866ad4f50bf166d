/*
 * Pulls its figures from the manager's statics each frame, so nothing has to notify it when they
 * change. Show and Hide share slide(), which moves and fades the whole panel, while a new record
 * makes two of the texts jump through kick(). A missing child, text or canvas group just drops its
 * part of the display.
 */
#include "minigames/boat/PWLTHUD.hpp"

#include <cmath>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"

namespace {

engine::Text* textOf(engine::Object& hud, const char* child) {
  engine::Object* o = hud.findChild(child);
  return o ? o->getComponent<engine::Text>() : nullptr;
}

// Rounds up to whole metres: 12.1 shows as "13m" and 12.0 as "12m".
std::string meters(float value) { return std::to_string(long(std::ceil(value))) + "m"; }

}  // namespace

void PWLTHUD::start() {
  canvasGroup = getComponent<engine::CanvasGroup>();
  distanceText = textOf(obj(), "DistanceMeters");
  recordText = textOf(obj(), "RecordMeters");
  lifesText = textOf(obj(), "LifesAmount");
  if (canvasGroup) canvasGroup->alpha = 0.0f;
}

void PWLTHUD::update() {
  const PWLTLevelXManager* track = PWLTGameSpaceRacerManager::LevelXManager();
  if (distanceText) distanceText->text = meters(track ? track->TotalDistance() : 0.0f);
  if (recordText) recordText->text = meters(PWLTGameSpaceRacerManager::RecordDistance());
  if (lifesText) lifesText->text = std::to_string(PWLTGameSpaceRacerManager::amountContinue());
}

// Moves and fades together over 0.5 s. The position jumps to `from` first, but the alpha starts
// from its current value, so a Show that interrupts a Hide does not flash.
void PWLTHUD::slide(engine::Vec2 from, engine::Vec2 to, float alpha, engine::Ease ease) {
  auto& tweens = engine::Tween::current();
  if (auto* rect = getComponent<engine::RectTransform>()) {
    engine::Handle<engine::RectTransform> r = rect;
    rect->anchoredPosition = from;
    tweens.vec2To([r] { return r ? r->anchoredPosition : engine::Vec2(0); },
                  [r](engine::Vec2 p) {
                    if (r) r->anchoredPosition = p;
                  },
                  to, 0.5f)
        .setEase(ease)
        .setOwner(object());
  }
  if (engine::Handle<engine::CanvasGroup> g = canvasGroup) {
    tweens.floatTo([g] { return g ? g->alpha : 0.0f; },
                   [g](float a) {
                     if (g) g->alpha = a;
                   },
                   alpha, 0.5f)
        .setEase(ease)
        .setOwner(object());
  }
}

void PWLTHUD::Show() { slide({-80.0f, 0.0f}, {0.0f, 0.0f}, 1.0f, engine::Ease::EaseOut); }
void PWLTHUD::Hide() { slide({0.0f, 0.0f}, {-80.0f, 0.0f}, 0.0f, engine::Ease::EaseIn); }

// The peak is taken from the text's present scale, so a text at scale 1 aims for 1.5. The tween
// belongs to the text's object rather than to this display.
void PWLTHUD::kick(engine::Text* text, float delay) {
  if (!text) return;
  engine::Handle<engine::Object> o = text->object();
  const engine::Vec3 scale = text->obj().localScale();
  engine::Tween::current()
      .vec3To([o] { return o ? o->localScale() : engine::Vec3(1); },
              [o](engine::Vec3 s) {
                if (o) o->setLocalScale(s);
              },
              scale * 1.5f, 0.5f)
      .setEase(engine::Ease::Kick)
      .setDelay(delay)
      .setOwner(o);
}

void PWLTHUD::OnNewRecord() {
  kick(distanceText.get(), 0.0f);
  // Starts 0.1 s after the distance, so the two jumps follow one another.
  kick(recordText.get(), 0.1f);
}
