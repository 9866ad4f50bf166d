#pragma once
// The social-network menu on "Social Networks Menu", drawn with the immediate-mode GUI: one
// picture with five invisible buttons over its faces. "facebook", "twitter" and "youtube"
// open the maker's pages, "more" asks the promotion server for a more-apps page, "cancel"
// closes. While socialActive is set the menu is open: the quit dialog leaves the back key and
// the resume overlay alone, game time stands (timeFreeze) and the input blocker "RayBan
// Object (Social Menu)" keeps presses off the 3D scene and the retained UI (rayban).
//
// Closing at once (the page buttons) clears socialActive in the pass of the tap; closing with
// delay (cancel, the back key released) keeps the menu drawn for 0.02 s of real time more, so
// that a menu opened over a frozen game closes too.
//
// The pages are settings (defaults under ".invalid"):
//   "social.facebookPage", "social.facebookApp" (the social network's app link),
//   "social.twitterPage", "social.youtubePage".
// Every link goes through engine::openURL and its rules.
//
//   awake()   screen size and the size factor
//   start()   layout
//   update()  the opening steps, the back key, the blocker facing the camera
//   onGUI()   the menu and its buttons, then the time freeze
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/DrawList2D.hpp"
#include "promotion/RayBan.hpp"

namespace engine {
class Texture;
}

class socialNetworks : public engine::Component, public RayBan {
 public:
  static constexpr std::string_view kObjectName = "Social Networks Menu";
  static constexpr std::string_view kBlockerName = "RayBan Object (Social Menu)";
  static constexpr std::string_view kMoreAppsPath = "/android/ad/quit/more_apps.pl?socialnetworks";
  static constexpr std::string_view kFacebookPageSetting = "social.facebookPage";
  static constexpr std::string_view kFacebookAppSetting = "social.facebookApp";
  static constexpr std::string_view kTwitterPageSetting = "social.twitterPage";
  static constexpr std::string_view kYoutubePageSetting = "social.youtubePage";
  static constexpr std::string_view kDefaultFacebookPage = "https://facebook.quorzel.invalid/quorzel";
  static constexpr std::string_view kDefaultFacebookApp = "https://facebook-app.quorzel.invalid/quorzel";
  static constexpr std::string_view kDefaultTwitterPage = "https://twitter.quorzel.invalid/quorzel";
  static constexpr std::string_view kDefaultYoutubePage = "https://youtube.quorzel.invalid/quorzel";
  // The buttons, in picture units (half the picture's pixels): x, y, width, height.
  static constexpr engine::Rect kFacebookButton{8, 7, 80, 56};
  static constexpr engine::Rect kTwitterButton{88, 7, 80, 56};
  static constexpr engine::Rect kYoutubeButton{8, 68, 80, 56};
  static constexpr engine::Rect kMoreButton{88, 68, 80, 56};
  static constexpr engine::Rect kCancelButton{168, 68, 81, 56};
  static constexpr float kCloseDelay = 0.02f;

  // A page's address: the setting, else its default.
  static std::string page(std::string_view setting, std::string_view fallback);

  void awake() override;
  void start() override;
  void update() override;
  void onGUI() override;

  void createImage();
  engine::Rect pictureRect() const;
  engine::Rect buttonRect(const engine::Rect& units) const;
  // Closing: the scale given back, the blocker removed; `delayed` leaves the menu up 0.02 s.
  void resumeAgain(bool delayed);
  engine::Routine doSocialActive();
  engine::Routine getRedirect(std::string url);
  void RayBanObject();

  std::shared_ptr<engine::Texture> imageBackground;  // (scene)
  bool LeftTop = false, MiddleTop = false, RightTop = false, LeftMiddle = false, Middle = false,
       RightMiddle = false, LeftBottom = false, MiddleBottom = false, RightBottom = false;
  std::int32_t marginOverall = 0, marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  float imageSizeLandscape = 0, imageSizePortrait = 0;  // (scene)
  bool SimulatePhoneInEditor = true;
  bool rayban = false;  // (scene)
  float raybanDistance = 5;
  bool timeFreeze = true;
  std::int32_t setToFront = -1500000;
  bool socialActive = false;
  bool fistTime = false;
  float sWidth = 0, sHeigth = 0, placingx = 0, placingy = 0;
  float imageSize = 0;
  float myProportion = 0;
  float imageSizeX = 0, imageSizeY = 0;
  float adX = 0, adY = 0;
  float savedTimeScale = 0;
  bool setTimeFreeze = false;

 private:
  bool laidOut_ = false;
  engine::RoutineHandle closing_;
};
