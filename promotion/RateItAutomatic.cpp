/*
 * Decides when the rating prompt may appear, shows it over the game and carries out the button
 * that closes it. startSteps() fills in the texts and hides the panel while rating is refused or
 * not yet due. activateRating() and quitRating() are the two ways into show(), the second also
 * setting quit mode. deactivateRating() takes the button's name and brings back the banners and
 * icons that show() put away. Stored preferences carry the answers from one prompt to the next.
 */
#include "promotion/RateItAutomatic.hpp"

#include "ads/QuorzelAdsManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/HttpForm.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZWebRequest.hpp"
#include "launch/QueryForm.hpp"
#include "launch/ServerConfig.hpp"
#include "menus/ScreenTools.hpp"
#include "promotion/RatingPrefs.hpp"
#include "promotion/RatingTexts.hpp"
#include "promotion/quitMenu.hpp"

namespace {

bool isShown(const engine::Handle<engine::Object>& o) {
  const engine::Object* obj = o.get();
  return obj && obj->activeSelf();
}
std::string textOf(const engine::Handle<engine::Text>& t) {
  const engine::Text* label = t.get();
  return label ? label->text : std::string();
}
void logEvent(std::string_view value) {
  engine::app().service<engine::Analytics>().logEvent(RateItAutomatic::kEvent, "button", value);
}

}  // namespace

void RateItAutomatic::awake() {
  const engine::Device& device = engine::app().service<engine::Device>();
  mylanguage = device.systemLanguage();
  if (engine::InputField* field = feedbackInput.get()) field->lineType = engine::InputField::LineType::MultiLine;
  if (std::optional<std::string> code = device.localeIso3()) {
    languageISO = *code;
  } else {
    debugLog("No Language");
  }
  debugLog("My Language " + languageISO);
}

void RateItAutomatic::start() { startSteps(); }

void RateItAutomatic::applyTexts() {
  const rating::PromptTexts* set = rating::promptTexts(mylanguage);
  // The Hindi set wins over whatever mylanguage found; with no set at all the scene's own texts
  // stay.
  if (languageISO == "hin") set = &rating::hindiPromptTexts();
  if (set) {
    rating::writeTexts({{textPictureTop, set->textPictureTop}, {rateIt, set->rateIt},
                        {textFinalPictureTitle, set->textFinalPictureTitle}, {yesButton, set->yesButton},
                        {noButton, set->noButton}, {textNoFeedback, set->textNoFeedback},
                        {cancelButton, set->cancelButton}, {rateItBubble, set->rateItBubble},
                        {alreadyDoneText, set->alreadyDoneText}});
    if (rateItAskAgainTitle)
      rating::writeText(rateItAskAgainTitle,
            set->rateItAskAgainTitle.empty() ? set->textFinalPictureTitle : set->rateItAskAgainTitle);
  }
  // Read back after the set is written, so the other rate labels repeat the translated text, or
  // the scene's own when there was no set.
  const std::string rate = textOf(rateIt);
  rating::writeText(textNoTitle, rate);
  rating::writeText(textNoRateIt, rate);
  if (rateItAskAgain) rating::writeText(rateItAskAgain, rate);

  const bool arabic = mylanguage == engine::SystemLanguage::Arabic;
  const bool persian = languageISO == "per" || languageISO == "fas";
  if (!arabic && !persian) return;
  for (const RightToLeft& row : rightToLeft) {
    if (!row.text) continue;  // a row the scene does not carry
    // The label written above is blanked and the ready-made object takes its place, so this has to
    // follow the writing of the set.
    rating::writeText(row.text, "");
    if (arabic) screens::show(row.arabic, true);
    if (persian) screens::show(row.persian, true);
  }
}

// Any stored star count ends the asking, be it the 1 to 5 from a tapped star or the 10 that
// deactivateRating() writes for "alreadydone".
bool RateItAutomatic::refusedForGood() const {
  return rating::getInt(rating::kStars) > 0 || rating::getInt(rating::kNoMoreSession) == 1 ||
         rating::premiumEdition();
}

void RateItAutomatic::startSteps() {
  if (testResetPreferences) rating::resetPreferences();
  applyTexts();
  if (test) return;
  if (rating::premiumEdition()) {
    screens::show(myPanel, false);
    return;
  }
  const engine::DateTime startTime = rating::ensureStartTime(waitMinutes);
  if (rating::getInt(rating::kStars) > 0 || rating::getInt(rating::kNoMoreSession) == 1) {
    screens::show(myPanel, false);
    return;
  }
  const engine::DateTime now = engine::DateTime::now();
  if (talkingAnimatorIdleCheck) startRoutine(checkAnimationIdle());
  if (instantStartActive && now > startTime) startRoutine(instantStart());
  // Either wait still running keeps the panel hidden; activateRating() checks both again before it
  // calls show().
  if (now < startTime || engine::Time::time() < waitAfterStartSeconds) screens::show(myPanel, false);
}

void RateItAutomatic::activateRating() {
  if (test) {
    waitAfterStartSeconds = 0;
    engine::prefs().setString(rating::kStartTime, "0");
  }
  if (refusedForGood()) {
    screens::show(myPanel, false);
    // Nothing was shown, but the flag lets checkAnimationIdle() end instead of asking again every
    // ten seconds.
    showedRateFrames = true;
    return;
  }
  const engine::DateTime startTime = rating::ensureStartTime(waitMinutes);
  // Both waits must be over, the stored start time and the seconds of this run, unless
  // instantStart() has begun.
  const bool due = engine::DateTime::now() > startTime && engine::Time::time() > waitAfterStartSeconds;
  if (due || instantStartStarted) show("standard_rate_start");
}

// The waits are not checked on quitting. True means the prompt is up and deactivateRating() may go
// on to the quit scene; false means no prompt was opened.
bool RateItAutomatic::quitRating() {
  if (refusedForGood()) {
    screens::show(myPanel, false);
    showedRateFrames = true;
    return false;
  }
  show("quit_rate_start");
  quitModus = true;
  return true;
}

void RateItAutomatic::rememberAndHide(ObjectRef& slot, std::string_view name) {
  slot = engine::find(name);
  screens::show(slot, false);
}

void RateItAutomatic::show(std::string_view logValue) {
  showedRateFrames = true;
  screens::show(myPanel, true);
  // realRating() stored the 1 when the player once said yes, so later prompts open on the
  // ask-again panel instead of the first one.
  if (rating::getInt(rating::kPosRater) == 1) {
    engine::Image* picture = rateCharacterImageUI.get();
    if (picture && !rateCharacterImage.empty()) {
      // Every cat of the list may come.
      const int count = int(rateCharacterImage.size());
      picture->sprite = rateCharacterImage[size_t(engine::app().service<engine::RandomService>().random().range(0, count))];
    }
    screens::show(askAgainPanel, true);
    if (rating::getInt(rating::kStarsAlreadyDone) > 0) screens::show(alreadyDone, true);
  } else {
    screens::show(startPicturePanel, true);
  }
  rememberAndHide(shopspot, kShopSpot);
  rememberAndHide(appspot, kAppSpot);
  rememberAndHide(socialNetwork, kSocialNetworks);
  deactivateBanners();
  if (!engine::EventSystem::current()) screens::show(myEventSystem, true);
  logEvent(logValue);
  engine::logLine(engine::LogLevel::Info, "logtype: " + std::string(logValue));
}

void RateItAutomatic::deactivateBanners() {
  engine::Object* manager = engine::find(::QuorzelAdsManager::kObjectName);
  QuorzelAdsManager = manager ? manager->getComponent<::QuorzelAdsManager>() : nullptr;
  if (::QuorzelAdsManager* ads = QuorzelAdsManager.get()) {
    // Read before the ads go off, so closing the prompt restores the value from before it opened.
    dontShowBannerNowSave = ads->dontShowBannerNow;
    ads->deactivateAds();
  }
}

void RateItAutomatic::activateBanners() {
  engine::Object* manager = engine::find(::QuorzelAdsManager::kObjectName);
  if (auto* ads = manager ? manager->getComponent<::QuorzelAdsManager>() : nullptr) ads->activateAds();
}

void RateItAutomatic::realRating() {
  screens::show(startPicturePanel, false);
  screens::show(endPicturePanel, true);
  rating::setInt(rating::kPosRater, 1);
  logEvent("yes");
}

void RateItAutomatic::deactivateRating(const std::string& logType) {
  // "no" only turns the page to endTextPanelQuit; the prompt stays open, and no try is counted
  // until another button closes it.
  if (logType == "no") {
    screens::show(startPicturePanel, false);
    screens::show(endTextPanelQuit, true);
    return;
  }
  screens::show(myPanel, false);
  activateBanners();
  const int tries = rating::getInt(rating::kTries) + 1;
  rating::setInt(rating::kTries, tries);
  rating::setInt(rating::kNoMoreSession, 1);
  // Closings one to three leave the start time alone; from the fourth on it moves
  // waitDaysAfterSessionRatings days ahead of now.
  if (tries > 3) rating::setStartTime(engine::DateTime::now().addDays(waitDaysAfterSessionRatings));

  std::string value = logType;
  if (logType == "exit") {
    // myPanel is already hidden here, but isShown() reads each panel's own flag and so still tells
    // which screen the player left from.
    value = isShown(startPicturePanel) ? "exit_start_screen"
            : isShown(endPicturePanel) ? "exit_yes_screen"
            : isShown(askAgainPanel)   ? "exit_ask_again_screen"
                                       : "exit";
  } else if (logType == "rate_2") {
    value = "rate_ask_again_screen";
  }
  logEvent(value);

  screens::show(shopspot, true);
  screens::show(appspot, true);
  screens::show(socialNetwork, true);
  // Comes after activateBanners(), so the saved value is the one that stays.
  if (::QuorzelAdsManager* ads = QuorzelAdsManager.get()) ads->dontShowBannerNow = dontShowBannerNowSave;

  std::string action = logType == "rate_2" ? "rate" : logType;
  if (action == "alreadydone") {
    // 10 lies above the 1 to 5 a tapped star can store: it satisfies refusedForGood(), and
    // rateLog() sends it as 0. Stars already given are kept.
    if (rating::getInt(rating::kStars) == 0) rating::setInt(rating::kStars, 10);
    action = "exit";
  }
  float leaveAfter = -1;  // seconds until the quit scene, in quit mode; below 0: stay
  // A plain "rate" keeps -1, so even in quit mode the player stays while the store page opens;
  // "ratequit" and "ratecancel" leave after 2 seconds, "exit" without a wait.
  if (action == "rate") {
    rating::setInt(rating::kStarsAlreadyDone, 1);
    Clicked();
  } else if (action == "ratequit") {
    startRoutine(rateLog());
    leaveAfter = 2;
  } else if (action == "ratecancel") {
    leaveAfter = 2;
  } else if (action == "exit") {
    leaveAfter = 0;
  }
  if (!quitModus || leaveAfter < 0) return;
  engine::Object* dialog = engine::find(quitMenu::kObjectName);
  if (auto* menu = dialog ? dialog->getComponent<quitMenu>() : nullptr) startRoutine(menu->rateWaitLoadScene(leaveAfter));
}

engine::Routine RateItAutomatic::rateLog() {
  engine::HttpForm form;
  if (GlobalVariables* gv = GlobalVariables::find()) addQueryToForm(form, gv->global_app_query);
  const int stars = rating::getInt(rating::kStars);
  form.add("feedback", textOf(feedbackText));
  form.add("stars", std::to_string(stars < 10 ? stars : 0));
  form.add("pl", "y");
  form.add("os", "android");
  form.add("appquitmenu", "appquitmenu");
  // Already includes this closing, since deactivateRating() stores the raised count before it
  // starts this routine.
  form.add("ratetries", std::to_string(rating::getInt(rating::kTries)));
  form.add("imageShown", std::to_string(imageShown));

  QuorzelWeb::RequestGuard request(QuorzelWeb::QZWeb::Instance());
  // Real time: the prompt may sit in a stopped game, where a game-time wait would never end.
  co_await engine::waitRealSeconds(0.1);
  const std::string url = ServerConfig::url(kFeedbackPath);
  // The request object may be gone after a wait, so it is checked here and again once the request
  // has stopped running.
  if (!request.get()) co_return;
  request->retrieveText(url, form, 4.0f, 10.0f);
  while (request.running()) co_await engine::nextFrame();
  QuorzelWeb::QZWeb* web = request.get();
  if (!web) co_return;
  if (web->error) {
    debugLog("making log error: " + *web->error);
  } else {
    debugLog("url: " + url + " myWeb.status: " + (web->status ? "True" : "False") + " myWeb.text: " + web->textResult);
  }
}

void RateItAutomatic::Clicked() { rating::openStorePage(); }

engine::Routine RateItAutomatic::checkAnimationIdle() {
  while (!showedRateFrames) {
    co_await engine::waitRealSeconds(10);
    engine::Animator* animator = talkingAnimatorIdleCheck.get();
    if (!animator || showedRateFrames) co_return;
    if (animator->getCurrentStateInfo(0).isName(idleName)) {
      activateRating();
    }
  }
}

engine::Routine RateItAutomatic::instantStart() {
  // Set before the wait: it lets activateRating() pass the due test even when
  // waitAfterStartSeconds is not over.
  instantStartStarted = true;
  co_await engine::waitRealSeconds(instantStartSeconds);
  activateRating();
}

void RateItAutomatic::resetPreferences() { rating::resetPreferences(); }

// Steps to the next language on each call and runs startSteps() again. After Simplified Chinese
// the ISO code takes over: "hin" gives Hindi, "per" Persian, "eng" plain Traditional Chinese; then
// follow Unknown and English, where the ring starts over.
void RateItAutomatic::setLanguage() {
  using L = engine::SystemLanguage;
  // applyTexts() only switches these objects on, so the last language's must go off first.
  for (const RightToLeft& row : rightToLeft) {
    screens::show(row.persian, false);
    screens::show(row.arabic, false);
  }
  static constexpr L kRing[] = {L::English,   L::German,     L::Italian, L::Spanish,   L::French,
                                L::Russian,   L::Vietnamese, L::Turkish, L::Thai,      L::Swedish,
                                L::Romanian,  L::Portuguese, L::Polish,  L::Japanese,  L::Indonesian,
                                L::Hungarian, L::Finnish,    L::Arabic,  L::ChineseSimplified};
  if (mylanguage == L::ChineseTraditional) {
    if (languageISO == "hin") {
      languageISO = "per";
    } else if (languageISO == "per") {
      languageISO = "eng";
    } else {
      mylanguage = L::Unknown;
    }
  } else if (mylanguage == L::ChineseSimplified) {
    mylanguage = L::ChineseTraditional;
    languageISO = "hin";
  } else if (mylanguage == L::Unknown) {
    mylanguage = L::English;
  } else {
    for (size_t i = 0; i + 1 < std::size(kRing); ++i)
      if (kRing[i] == mylanguage) {
        mylanguage = kRing[i + 1];
        // Without the break the next pass would match the language just set, and English would run
        // through to Simplified Chinese in one call.
        break;
      }
  }
  startSteps();
}

void RateItAutomatic::debugLog(std::string_view line) const {
  if (debugOn) engine::logLine(engine::LogLevel::Debug, "Rating: " + std::string(line));
}
