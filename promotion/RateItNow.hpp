#pragma once
// The star popup: a start button, shown once the waiting time has passed and no stars were
// given, opens a panel with the five-star row (QZStars), an answer per star and an OK or, for
// five stars, a rate button that opens the store page.
//
// In the launch scene "PrePostAd" on its post-ad road (the player is leaving the app), the
// popup opens by itself the first time ("qzRatingPostad" still 0) and the app quits one second
// after it is closed. On the launch scene's first ("pread") entry it switches itself off.
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/platform/Device.hpp"

namespace engine {
class Text;
}

class RateItNow : public engine::Component {
 public:
  static constexpr std::string_view kLaunchScene = "PrePostAd";

  using ObjectRef = engine::Handle<engine::Object>;
  using TextRef = engine::Handle<engine::Text>;

  void awake() override;
  void start() override;

  // Opens the popup (the start button; post-ad mode opens it itself).
  void activateRating();
  // Closes the popup; "rate" also opens the store page.
  void deactivateRating(const std::string& logType);
  // Opens the store page; in post-ad mode the delayed quit follows.
  void Clicked();
  // Quits the app 1 s (game time) later, once.
  engine::Routine QuitWait();
  // Test aid for a scene control: steps through the languages.
  void setLanguage();

  double waitMinutes = 15.0;
  ObjectRef myPanel, startButton, okButton, rateButton, myEventSystem;  // (scene)
  TextRef textTop, textStar, text1, text2, text3, text4, text5, ok, rateIt;  // (scene)
  bool postAdMode = false;
  bool dieApp = false;
  engine::SystemLanguage mylanguage = engine::SystemLanguage::Unknown;
  bool test = false, testResetPreferences = false, debugOn = false;  // (scene)

 private:
  void startSteps();
  void applyTexts();
};
