#pragma once
// A headless app on the loopback server for the rating screens: a build list whose launch
// scene "PrePostAd" (index 0) counts its loads and a "Menu" (index 1) that is loaded, a clock
// the test sets, and the prompt and the star popup wired the way the scenes wire them (panels
// and texts as plain objects).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/GlobalVariables.hpp"
#include "promotion/QZStars.hpp"
#include "promotion/RateItAutomatic.hpp"
#include "promotion/RateItNow.hpp"
#include "tests/launch/WebFixture.hpp"

inline int launchSceneLoads = 0;

class RatingFixture : public WebFixture {
 protected:
  void TearDown() override {
    engine::DateTime::setNowSource({});
    WebFixture::TearDown();
  }

  // The app in the menu, with the clock at 12:00 on 1 March 2027 (`now` moves it).
  void make(Settings extra = {}) {
    now = at(12, 0);
    makeApp(extra);
    app->app().time().maximumDeltaTime = 1000;  // minutes of game time in one step
    server->clearRequests();
    launchSceneLoads = 0;
    engine::UrlOpener::global().clearRequests();
    engine::installUiServices(app->app());
    engine::DateTime::setNowSource([this] { return now; });
    app->scenes().registerScene("PrePostAd", 0, [] { ++launchSceneLoads; });
    app->scenes().registerScene("Menu", 1, [] {});
    app->scenes().loadScene(1);
    app->step();
  }
  static engine::DateTime at(int hour, int minute, int second = 0, int day = 1) {
    return *engine::DateTime::fromParts(2027, 3, day, hour, minute, second);
  }

  engine::Prefs& prefs() { return engine::prefs(app->app()); }
  GlobalVariables* sharedSettings(std::string query = "", bool premium = false) {
    auto* gv = engine::Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
    gv->global_app_query = std::move(query);
    gv->premiumApp = premium;
    return gv;
  }
  std::vector<engine::AnalyticsEvent> events(std::string_view name) {
    std::vector<engine::AnalyticsEvent> out;
    for (const auto& e : app->app().service<engine::Analytics>().recorded())
      if (e.event == name) out.push_back(e);
    return out;
  }
  std::vector<std::string> openedUrls() const {
    std::vector<std::string> out;
    for (const auto& r : engine::UrlOpener::global().requests()) out.push_back(r.url);
    return out;
  }

  static engine::Object* part(const char* name, engine::Object* parent, bool on) {
    engine::Object* o = engine::Object::create(name, parent);
    o->addComponent<engine::RectTransform>();
    o->setActive(on);
    return o;
  }
  static engine::Text* label(const char* name, engine::Object* parent, std::string words = "scene text") {
    engine::Text* t = part(name, parent, true)->addComponent<engine::Text>();
    t->text = std::move(words);
    return t;
  }

  // The prompt as the menu places it: its panel on, the four panels off. `setUp` sets the
  // scene's switches before the component wakes.
  template <class F = void (*)(RateItAutomatic&)>
  RateItAutomatic* buildPrompt(F setUp = [](RateItAutomatic&) {}) {
    engine::Object* owner = engine::Object::create("Rate It Automatic");
    owner->setActive(false);
    auto* r = owner->addComponent<RateItAutomatic>();
    engine::Object* panel = part("Rate Panel", nullptr, true);
    r->myPanel = panel;
    r->startPicturePanel = part("Start", panel, false);
    r->endPicturePanel = part("Yes", panel, false);
    r->endTextPanelQuit = part("Feedback", panel, false);
    r->askAgainPanel = part("Ask Again", panel, false);
    r->alreadyDone = part("Already Done", r->askAgainPanel.get(), false);
    engine::Object* field = part("Field", r->endTextPanelQuit.get(), true);
    r->feedbackInput = field->addComponent<engine::InputField>();
    r->feedbackText = label("Typed", field, "");
    r->feedbackInput->setTextComponent(r->feedbackText.get());
    r->rateCharacterImageUI = part("Cat", r->askAgainPanel.get(), true)->addComponent<engine::Image>();
    r->imageShown = 2;
    engine::Handle<engine::Text>* texts[] = {&r->textPictureTop, &r->rateIt,       &r->textNoRateIt,
                                             &r->textNoTitle,    &r->textFinalPictureTitle, &r->yesButton,
                                             &r->noButton,       &r->textNoFeedback, &r->cancelButton,
                                             &r->rateItBubble,   &r->rateItAskAgain, &r->rateItAskAgainTitle,
                                             &r->alreadyDoneText};
    for (auto* t : texts) {
      *t = label("text", panel);
      r->rightToLeft.push_back({*t, part("persian", panel, false), part("arabic", panel, false)});
    }
    setUp(*r);
    owner->setActive(true);
    return r;
  }

  engine::DateTime now = at(12, 0);
};
