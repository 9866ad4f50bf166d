#include "promotion/RateItNow.hpp"

#include <iterator>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/ui/Text.hpp"
#include "launch/GlobalVariables.hpp"
#include "promotion/RatingPrefs.hpp"
#include "promotion/RatingTexts.hpp"

namespace {

void turn(const engine::Handle<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.get()) obj->setActive(on);
}
void write(const engine::Handle<engine::Text>& t, std::string_view text) {
  if (engine::Text* label = t.get()) label->text = std::string(text);
}

}  // namespace

void RateItNow::awake() { mylanguage = engine::app().service<engine::Device>().systemLanguage(); }

void RateItNow::start() { startSteps(); }

void RateItNow::applyTexts() {
  const rating::PopupTexts* set = rating::popupTexts(mylanguage);
  if (!set) return;
  write(textTop, set->textTop);
  write(textStar, set->textStar);
  write(text1, set->text1);
  write(text2, set->text2);
  write(text3, set->text3);
  write(text4, set->text4);
  write(text5, set->text5);
  write(ok, set->ok);
  write(rateIt, set->rateIt);
}

void RateItNow::startSteps() {
  if (testResetPreferences) rating::resetPreferences();
  applyTexts();
  if (test) return;
  if (rating::getInt(rating::kStars) > 0) turn(startButton, false);
  if (rating::premiumEdition()) {
    turn(startButton, false);
    return;
  }
  if (engine::app().scenes().activeScene().name == kLaunchScene) {
    const GlobalVariables* gv = GlobalVariables::find();
    if (rating::getInt(rating::kPostAd) == 0 && gv && gv->global_postpread == "postad") {
      turn(startButton, false);
      postAdMode = true;
      turn(myEventSystem, true);
      turn(myPanel, true);
      return;
    }
    obj().setActive(false);
  }
  if (engine::DateTime::now() < rating::ensureStartTime(waitMinutes)) turn(startButton, false);
}

void RateItNow::activateRating() { turn(myPanel, true); }

void RateItNow::deactivateRating(const std::string& logType) {
  turn(myPanel, false);
  turn(okButton, false);
  turn(rateButton, false);
  rating::setInt(rating::kPostAd, 1);
  if (postAdMode) {
    if (logType == "rate") {
      Clicked();
    } else {
      startRoutine(QuitWait());
    }
    return;
  }
  if (rating::getInt(rating::kStars) > 0) turn(startButton, false);
  if (logType == "rate") Clicked();
}

void RateItNow::Clicked() {
  rating::openStorePage();
  if (postAdMode) startRoutine(QuitWait());
}

engine::Routine RateItNow::QuitWait() {
  if (dieApp) co_return;
  dieApp = true;
  co_await engine::waitSeconds(1);
  engine::app().quit();
}

void RateItNow::setLanguage() {
  using L = engine::SystemLanguage;
  static constexpr L kRing[] = {L::English,   L::German,    L::Italian,    L::Spanish,  L::French,
                                L::Russian,   L::Vietnamese, L::Turkish,   L::Thai,     L::Swedish,
                                L::Romanian,  L::Portuguese, L::Polish,    L::Japanese, L::Indonesian,
                                L::Hungarian, L::Finnish,    L::Arabic,    L::ChineseTraditional,
                                L::Unknown,   L::English};
  for (size_t i = 0; i + 1 < std::size(kRing); ++i)
    if (kRing[i] == mylanguage) {
      mylanguage = kRing[i + 1];
      break;
    }
  startSteps();
}
