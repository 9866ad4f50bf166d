#pragma once
// The launch controller on the object "PreAd" of the launch scene "PrePostAd".
//
// It makes the shared settings object on the first entry of the launch scene ("pread": the
// picture before the game, leaving it opens the next scene) and finds it on every later entry
// ("postad": the picture before the app closes, leaving it quits). It fills the shared settings
// object with the app identity, the edition flags and the device query, applies the stored
// birth-year and consent presets, shows the promotion server's picture and finally hands over:
// to the birth-year gate and consent screen when they still have to be answered, else to the
// next scene (through the device-speed optimizer when it is used), or it quits the app.
//
// Lifecycle:
//   awake()               the wake steps: identity defaults, edition flags, the shared
//                         settings object and the mode, the device part of the query
//   start()               before the first frame: birth-year and consent presets, the version
//                         text, the published query, then the picture routine GetAndroidPreAd
//   update()              once per frame: the back key (Escape) leaves the launch scene
//   onGUI()               once per frame, at drawing depth 0: background, version label,
//                         spinner or picture with its exit button and tap areas
//   onApplicationPause()  a resume (false) turns "postad" into "pread"
//
// Leaving the launch scene is one decision on every path (exit button, the lower part of the
// picture, back key, after a tap request, after the picture routine): quit in "postad" mode,
// else open the next scene when the family edition is on or the birth-year gate is off, else
// hand over to the privacy screens (ageVerif). The scene is left at most once per entry.
//
// Index of CallJavaBridge.cpp: wake and start; leaving; back key and resume.
// Index of CallJavaBridgePicture.cpp: the picture routine; the picture files; the tap
// request; the GUI pass.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/HttpForm.hpp"

namespace engine {
class Texture;
}

class GlobalVariables;

class CallJavaBridge : public engine::Component {
 public:
  using Picture = std::shared_ptr<engine::Texture>;

  // Names and keys the controller works with.
  static constexpr std::string_view kObjectName = "PreAd";
  static constexpr std::string_view kAgeVerificationObject = "Quorzel Age Verification";
  static constexpr std::string_view kOptimizerObject = "Optimize Screen Resolution";
  static constexpr std::string_view kOptimizerBackgroundObject = "Background Screen Optimizer";
  static constexpr std::string_view kLoadingIndicatorObject = "Loading Indicator";
  static constexpr std::string_view kAboutObject = "About";
  static constexpr std::string_view kVersionResource = "VDMversion";
  static constexpr std::string_view kShippedPictureFolder = "_QuorzelBasic/pp/";
  static constexpr std::string_view kCacheCategory = "prepostad";
  // The package identifier used when the scene gives none.
  static constexpr std::string_view kDefaultBundleIdentifier = "com.quorzel.app";
  // At most this many cached pictures are considered for a random choice.
  static constexpr size_t kMaxRandomCandidates = 1001;
  // GUI passes during which a freshly found picture still shows the spinner.
  static constexpr int kSpinnerPassesAfterPicture = 10;

  CallJavaBridge();

  void awake() override;
  void start() override;
  void update() override;
  void onGUI() override;
  void onApplicationPause(bool paused) override;
  bool onMessage(const engine::Message& message) override;

  // The hand-over to the privacy screens: straight to the next scene when a birth year and a
  // consent answer are stored, else the consent screen (birth year stored) or the birth-year
  // gate is shown and the launch controller stops drawing. The birth-year gate calls it again
  // after an under-16 answer.
  void ageVerif();
  // Opens the scene with the build index nextLevel (through the optimizer when it is used).
  void myloadLevel();
  // A routine whose first step quits the app.
  engine::Routine QuitWait();
  // Asks the phone's Google Play services whether they are available. This platform has
  // none, so the answer is always false; nothing in the game calls it.
  bool IsPlayServicesAvailable() const;

  // The picture routine, started once when the controller starts.
  engine::Routine GetAndroidPreAd();
  // The tap request: posts the shared form to url + "?" + the picture name (without
  // "_landscape"), opens the address answered, then leaves the launch scene.
  engine::Routine getRedirect(std::string url, std::string query);

  // The launch scene decision on every exit path (see the top of this file).
  void leaveLaunchScene();

  // True when the launch picture is laid out for landscape: the screen is wider than high
  // (the desktop window turns freely, like a phone on auto-rotation).
  static bool landscapeScreen();

  // ---- settings and state, in declaration order ----
  std::string myProdName;
  std::string prePostAd;
  std::string myPreADUrl;
  std::string myRedirectURL;
  std::string myPostADUrl;
  std::string myPostRedirectURL;
  std::string myPictureName;
  engine::Template GlobalVariables;  // (scene) template of the shared settings object
  Picture preAdImage;
  Picture loadingImage;       // (scene) spinner picture
  Picture exitButton;         // (scene)
  Picture backgroundTexture;  // (scene) full-screen background
  engine::Handle<engine::Object> ageVerificationCanvas;  // (scene)
  engine::Handle<engine::Object> GDPRCanvas;             // (scene)
  std::string myAppName;      // (scene) "Test" when empty
  std::string myAppVersion;   // (scene) "1.0" when empty
  std::string requestedAdType;
  std::string myBundleIdentifierAndroid;  // (scene)
  std::string myBundleVersion;            // (scene) "1.0" when empty; not used further
  std::int32_t myBundleVersionCode = 0;   // (scene)
  std::string OriginalAppName;            // (scene) carried, not used
  std::string PremiumBundleIdentifier;    // (scene) carried, not used
  std::string PremiumAppNameOriginal;     // (scene) carried, not used
  float calculatePosition = 0;
  float myProportion = 1;
  std::string URLpage = "https://www.quorzel.invalid/";  // carried, not used
  float rotAngle = 0;
  float savedTime = 0;
  std::int32_t nextLevel = 0;  // (scene)
  std::string admobAppId;      // (scene) carried, not used
  engine::HttpForm form;
  bool premiumApp = false;                    // (scene)
  bool familyApp = false;                     // (scene)
  bool ageVerification = true;                // (scene)
  bool TagForChildDirectedTreatment = false;  // (scene)
  bool noAgeGateShow = false;                 // (scene)
  bool dieApp = false;
  std::string myQuery;
  bool useOptimizer = true;  // (scene)
  bool StopShowingPread = false;
  bool preadAlreadyShown = false;
  std::int32_t waitFrames = 0;
  std::string redirect_cache_id;
  std::string versionQuorzel;
  std::string versionPatch;
  std::string VDMVersion;
  std::int32_t screenWidth = 0;
  std::int32_t screenHeight = 0;
  bool stopGUI = false;
  bool debugOn = false;  // (scene)

  // True once this entry of the launch scene has started leaving it (next scene or quit).
  bool hasLeft() const { return left_; }
  // True while the picture routine waits for the birth-year gate to produce a year.
  bool waitingForBirthYear() const { return waitingForBirthYear_; }

 private:
  // Debug lines, written only with debugOn.
  void debug(std::string_view line) const;
  // Warnings about missing identity settings, always written.
  void warnMissing(std::string_view field) const;
  ::GlobalVariables* globals() const;
  void setLoadingSpinnerEnabled(bool enabled) const;

  // Picture files (CallJavaBridgePicture.cpp).
  struct Found {
    Picture picture;
    std::string name;  // file name
  };
  // A random decodable cached picture among the first kMaxRandomCandidates names that
  // contain "com." and ".jpg" (and fit the orientation when asked); nothing when none.
  Found randomCachedPicture(const std::string& folder, bool checkOrientation, bool landscape);
  void clearPicture();
  void drawPicturePass();
  void drawVersionLabel(bool landscape);

  // The two modes of an entry of the launch scene (prePostAd).
  static constexpr std::string_view kPread = "pread";
  static constexpr std::string_view kPostad = "postad";

  engine::Handle<::GlobalVariables> globals_;
  bool duplicate_ = false;  // a second launch controller: destroys itself, does nothing
  bool left_ = false;       // the exit guard
  bool waitingForBirthYear_ = false;
};
