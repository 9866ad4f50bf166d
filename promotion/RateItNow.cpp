/*
 * Decides at start whether the star popup's start button stays visible, opens the panel at once on
 * the post-ad road, and ends that road by quitting the app. What must outlast a run lives in the
 * stored rating keys, while postAdMode and dieApp last only as long as the component.
 */
#include "promotion/RateItNow.hpp"

#include <iterator>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/ui/Text.hpp"
#include "launch/GlobalVariables.hpp"
#include "menus/ScreenTools.hpp"
#include "promotion/RatingPrefs.hpp"
#include "promotion/RatingTexts.hpp"

namespace {


}  // namespace

void RateItNow::awake() { mylanguage = engine::app().service<engine::Device>().systemLanguage(); }

void RateItNow::start() { startSteps(); }

void RateItNow::applyTexts() {
  const rating::PopupTexts* set = rating::popupTexts(mylanguage);
  // A language without a row, such as Unknown, leaves the labels with the text they already have.
  if (!set) return;
  rating::writeTexts({{textTop, set->textTop}, {textStar, set->textStar}, {text1, set->text1}, {text2, set->text2},
                      {text3, set->text3}, {text4, set->text4}, {text5, set->text5}, {ok, set->ok},
                      {rateIt, set->rateIt}});
}

void RateItNow::startSteps() {
  // Comes first because the checks below read the deleted keys.
  if (testResetPreferences) rating::resetPreferences();
  applyTexts();
  if (test) return;
  if (rating::getInt(rating::kStars) > 0) screens::show(startButton, false);
  if (rating::premiumEdition()) {
    screens::show(startButton, false);
    return;
  }
  if (engine::app().scenes().activeScene().name == kLaunchScene) {
    const GlobalVariables* gv = GlobalVariables::find();
    if (rating::getInt(rating::kPostAd) == 0 && gv && gv->global_postpread == "postad") {
      screens::show(startButton, false);
      postAdMode = true;
      screens::show(myEventSystem, true);
      screens::show(myPanel, true);
      return;
    }
    obj().setActive(false);
  }
  // Also reached in the launch scene after the object is switched off, so the wait already begins
  // there. With 15 minutes, a first run at 10:00 stores 10:15, and starts before then hide the
  // button.
  if (engine::DateTime::now() < rating::ensureStartTime(waitMinutes)) screens::show(startButton, false);
}

void RateItNow::activateRating() { screens::show(myPanel, true); }

void RateItNow::deactivateRating(const std::string& logType) {
  screens::show(myPanel, false);
  screens::show(okButton, false);
  screens::show(rateButton, false);
  // Stored before any quit, so the next post-ad entry reads 1 and does not open the popup by
  // itself.
  rating::setInt(rating::kPostAd, 1);
  if (postAdMode) {
    if (logType == "rate") {
      Clicked();
    } else {
      startRoutine(QuitWait());
    }
    return;
  }
  if (rating::getInt(rating::kStars) > 0) screens::show(startButton, false);
  if (logType == "rate") Clicked();
}

void RateItNow::Clicked() {
  rating::openStorePage();
  if (postAdMode) startRoutine(QuitWait());
}

engine::Routine RateItNow::QuitWait() {
  if (dieApp) co_return;
  // Set before the wait, so a second call during that second ends at once.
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
  // The closing English gives Unknown a successor and keeps i + 1 in range. A language outside the
  // ring stays unchanged.
  for (size_t i = 0; i + 1 < std::size(kRing); ++i)
    if (kRing[i] == mylanguage) {
      mylanguage = kRing[i + 1];
      break;
    }
  startSteps();
}
