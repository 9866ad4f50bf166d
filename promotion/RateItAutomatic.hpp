#pragma once
// The automatic rating prompt on "Rate It Automatic": a retained-UI panel that asks whether
// the player likes the app. It shows on its own once its waiting time has passed (when the
// watched character plays its idle state, or a few seconds after a scene starts that finds
// the time already passed), or instead of quitting when the quit dialog hands over to it.
//
//   start panel     yes (realRating), feedback ("no"), close ("exit")
//   yes panel       rate ("rate": the store page), close ("exit")
//   feedback panel  a multi-line field, send ("ratequit": posted to the promotion server),
//                   cancel ("ratecancel")
//   ask-again panel once the player said yes: rate ("rate_2"), close ("exit"), already done
//                   ("alreadydone": no prompt ever again)
//
// While it shows, the cross-promotion spots and the social icon are off and the banner is
// down; every close (all but "no") gives them back, counts a try and keeps further prompts
// away until the launch scene runs again. From the fourth close on, the next automatic
// prompt waits about 21.6 hours. In quit mode the closes that leave go on to the quit scene
// ("exit" and "alreadydone" at once, the feedback form's two after 2 s); "rate" only opens
// the store page.
//
// The stored keys are those of promotion/RatingPrefs.hpp. Texts follow the system language
// (promotion/RatingTexts.hpp); for Arabic and Persian each text gives way to its own
// right-to-left object of the scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/platform/Device.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine {
class Animator;
class Image;
class InputField;
class Text;
}  // namespace engine
class QuorzelAdsManager;

class RateItAutomatic : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "Rate It Automatic";
  static constexpr std::string_view kFeedbackPath = "/android/ad/feedback/rating.pl?";
  static constexpr std::string_view kEvent = "ratingAutomatic_v2";
  static constexpr std::string_view kShopSpot = "Shop Spot Android";
  static constexpr std::string_view kAppSpot = "App Spot Android";
  static constexpr std::string_view kSocialNetworks = "Social Networks";

  using ObjectRef = engine::Handle<engine::Object>;
  using TextRef = engine::Handle<engine::Text>;

  // One text of the prompt with its Persian and Arabic right-to-left objects.
  struct RightToLeft {
    TextRef text;
    ObjectRef persian, arabic;
  };

  void awake() override;
  void start() override;

  // Shows the prompt when its conditions hold (the automatic triggers call it).
  void activateRating();
  // Shows the prompt in quit mode; true when it is shown.
  bool quitRating();
  // The yes button.
  void realRating();
  // Every other button: "no", "exit", "rate", "rate_2", "ratequit", "ratecancel", "alreadydone".
  void deactivateRating(const std::string& logType);
  // Opens the app's store page.
  void Clicked();
  // The feedback post.
  engine::Routine rateLog();
  // Polls the watched character's state every 10 s of real time.
  engine::Routine checkAnimationIdle();
  // Shows the prompt 3 s (real time) after a start that found the waiting time over.
  engine::Routine instantStart();
  void deactivateBanners();
  void activateBanners();

  // Test aids for scene controls: forget the rating keys; step through the languages.
  void resetPreferences();
  void setLanguage();

  double waitMinutes = 10.0;
  double waitAfterStartSeconds = 120.0;
  float instantStartSeconds = 3.0f;
  double waitDaysAfterSessionRatings = double(0.9f);
  bool instantStartActive = false;  // (scene)
  bool instantStartStarted = false;
  engine::Handle<engine::Animator> talkingAnimatorIdleCheck;  // (scene)
  std::string idleName = "Idle";
  ObjectRef myPanel;        // (scene) the whole prompt
  ObjectRef myEventSystem;  // (scene) switched on when no event system is current
  ObjectRef startPicturePanel, endPicturePanel, endTextPanelQuit, askAgainPanel, alreadyDone;  // (scene)
  TextRef feedbackText;                          // (scene) the typed feedback
  engine::Handle<engine::InputField> feedbackInput;  // (scene)
  engine::Handle<engine::Image> rateCharacterImageUI;  // (scene)
  std::vector<engine::Sprite> rateCharacterImage;      // (scene)
  int imageShown = 0;                                  // (scene)
  TextRef textPictureTop, rateIt, textFinalPictureTitle, yesButton, noButton, textNoFeedback, cancelButton,
      rateItBubble, alreadyDoneText, rateItAskAgainTitle, textNoTitle, textNoRateIt, rateItAskAgain;  // (scene)
  // The right-to-left objects, in the order of the texts above as the scene lists them.
  std::vector<RightToLeft> rightToLeft;  // (scene)
  engine::SystemLanguage mylanguage = engine::SystemLanguage::Unknown;
  std::string languageISO = "ita";
  ObjectRef appspot, shopspot, socialNetwork;
  engine::Handle<::QuorzelAdsManager> QuorzelAdsManager;
  bool dontShowBannerNowSave = false;
  bool showedRateFrames = false;
  bool quitModus = false;
  bool test = false, testResetPreferences = false, debugOn = false;  // (scene)

 private:
  void startSteps();
  void applyTexts();
  bool refusedForGood() const;
  void show(std::string_view logValue);
  void rememberAndHide(ObjectRef& slot, std::string_view name);
  void debugLog(std::string_view line) const;
};
