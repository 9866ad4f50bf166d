/*
 * Fills the end-of-game screen. Waking finds the views and texts by child path; showing it forward
 * picks a view and starts staggered counts, each ending in a kick of its text. A view or text that
 * was not found is passed over, and the screen still shows.
 */
#include "minigames/boat/PWLTRestartMenu.hpp"

#include <cmath>
#include <string>

#include "engine/anim/Tween.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"

namespace {

// Gives null both when the path leads nowhere and when the object lacks the component, so users of
// the result check it first.
template <class T>
T* childComponent(engine::Object& root, const char* path) {
  engine::Object* o = root.findChild(path);
  return o ? o->getComponent<T>() : nullptr;
}

void viewAlpha(engine::CanvasGroup* g, float alpha) {
  if (g) g->alpha = alpha;
}

}  // namespace

void PWLTRestartMenu::awake() {
  PWLTMenuScreen::awake();
  normalScreen = childComponent<engine::CanvasGroup>(obj(), "NormalScreen");
  newRecordScreen = childComponent<engine::CanvasGroup>(obj(), "NewRecordScreen");
  distanceText = childComponent<engine::Text>(obj(), "NormalScreen/DistanceMeters");
  oldRecordText = childComponent<engine::Text>(obj(), "NormalScreen/RecordMeters");
  newRecordText = childComponent<engine::Text>(obj(), "NewRecordScreen/NewRecordMeters");
  creditScoreText = childComponent<engine::Text>(obj(), "CreditScore");
}

void PWLTRestartMenu::Show(float fade, TransitionDirection direction, std::function<void()> callback) {
  if (direction == TransitionDirection::Forward) {
    const PWLTLevelXManager* track = PWLTGameSpaceRacerManager::LevelXManager();
    const float d = track ? track->TotalDistance() : 0.0f;
    const float record = PWLTGameSpaceRacerManager::RecordDistance();
    const float credits = float(PWLTGameSpaceRacerManager::CreditsThisRace());
    // The comparison is exact, so the record must already include this game when the screen is
    // shown. A distance of 812.5 with a record of 812.5 takes the new-record view; with a record
    // of 900 it takes the normal one.
    if (d == record) {
      viewAlpha(normalScreen.get(), 0.0f);
      viewAlpha(newRecordScreen.get(), 1.0f);
      count(newRecordText.get(), record, 0.2f, Format::Meters, 0.5f);
      count(creditScoreText.get(), credits, 0.7f, Format::Credits, 0.3f);
    } else {
      viewAlpha(normalScreen.get(), 1.0f);
      viewAlpha(newRecordScreen.get(), 0.0f);
      // Each count lasts 0.5 s after its delay: the distance runs from 0.2 to 0.7 s, the record
      // from 0.5 to 1.0 s, and the credits from 1.0 to 1.5 s.
      count(distanceText.get(), d, 0.2f, Format::Meters, 0.3f);
      count(oldRecordText.get(), record, 0.5f, Format::Meters, 0.3f);
      count(creditScoreText.get(), credits, 1.0f, Format::Credits, 0.3f);
    }
  }
  // Runs for both directions; going any other way than forward leaves the numbers and views as
  // they were.
  PWLTMenuScreen::Show(fade, direction, std::move(callback));
}

void PWLTRestartMenu::count(engine::Text* text, float to, float delay, Format format, float kickTime) {
  if (!text) return;
  engine::Handle<engine::Text> t = text;
  engine::Tween::current()
      .floatTo([] { return 0.0f; },
               [t, format](float v) {
                 if (!t) return;
                 // Metres round up and credits are cut to whole numbers while counting: 812.3
                 // reads "813m", 249.6 reads "+249".
                 t->text = format == Format::Meters ? std::to_string(long(std::ceil(v))) + "m"
                                                    : "+" + std::to_string(long(v));
               },
               to, 0.5f)
      .setDelay(delay)
      .setOwner(object())
      .setOnComplete([this, t, kickTime] {
        if (t) KickItem(t->object(), 1.5f, kickTime);
      });
}

// The target is fixed at the call as the current scale times `amount`, so an item at scale 1
// kicked by 1.5 aims for 1.5. Call it while the item is at its resting scale, since that is the
// scale the kick is measured from.
void PWLTRestartMenu::KickItem(engine::Object* item, float amount, float time) {
  if (!item) return;
  engine::Handle<engine::Object> o = item;
  engine::Tween::current()
      .vec3To([o] { return o ? o->localScale() : engine::Vec3(1); },
              [o](engine::Vec3 s) {
                if (o) o->setLocalScale(s);
              },
              item->localScale() * amount, time)
      .setEase(engine::Ease::Kick)
      .setOwner(o);
}
