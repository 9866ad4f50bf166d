#pragma once
// The quit and resume dialog on the object "Quit Menu", drawn with the immediate-mode GUI:
//   - the quit dialog, opened by the back key (Escape) at the end of its frame: quit (loads the
//     quit scene, unless the automatic rating prompt "Rate It Automatic" takes over), more games
//     (asks the promotion server for a page and opens it) and cancel. The buttons are invisible
//     areas over the picture, which carries their look;
//   - the resume overlay, raised by the application's pause and resume notifications, which
//     holds the game until it is tapped (or is skipped once when doNotShowResume is set).
// While either is up, game time stands (timeFreeze) and the input blocker "RayBan Object
// (Quit Menu)" keeps presses off the 3D scene and the retained UI (rayban).
//
// The two overlays exclude each other, and neither opens while the social-network menu
// ("Social Networks Menu", socialActive) is open.
//
// Time: the scale in force is remembered by each overlay pass while it is above 0 and given
// back when the overlay closes; once given back it is forgotten, so a later opening over a
// stopped game (a pause screen) leaves the game stopped.
//
// On the desktop the app keeps drawing between a pause and its resume: an overlay raised by a
// pause stops time but draws nothing, and only settles doNotShowResume in its first pass
// after the resume.
//
//   start()                  premium edition, premium picture, layout
//   update()                 the back key; turns the blocker to the camera
//   onGUI()                  the dialog's pass, then the resume overlay's
//   onApplicationPause(bool) raises the resume overlay
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/DrawList2D.hpp"
#include "promotion/RayBan.hpp"
#include "promotion/quitMenuFlags.hpp"

namespace engine {
class Texture;
}
class GlobalVariables;

class quitMenu : public quitMenuFlags, public RayBan {
 public:
  static constexpr std::string_view kObjectName = "Quit Menu";
  static constexpr std::string_view kBlockerName = "RayBan Object (Quit Menu)";
  static constexpr std::string_view kMoreAppsPath = "/android/ad/quit/more_apps.pl?appquitmenu";
  // The buttons, in picture units (half the picture's pixels): x, y, width, height.
  static constexpr engine::Rect kQuitButton{8, 68, 80, 56};
  static constexpr engine::Rect kMoreButton{88, 68, 80, 56};
  static constexpr engine::Rect kCancelButton{168, 68, 81, 56};
  static constexpr engine::Rect kResumeButton{49, 56, 154, 51};

  using Picture = std::shared_ptr<engine::Texture>;

  void start() override;
  void update() override;
  void onGUI() override;
  void onApplicationPause(bool paused) override;

  // Closes whichever overlay is up.
  void resumeAgain();
  // Run by the rating prompt on its own component: closes the dialog, keeps the loading
  // spinner up for `time` seconds of game time, waits `time` seconds of real time, then loads
  // the quit scene (once per lifetime of this component).
  engine::Routine rateWaitLoadScene(float time);
  // Starts loading the quit scene at once, then waits `time` seconds of real time.
  engine::Routine waitLoadScene(float time);
  // The more-games request: opens the page the server answers.
  engine::Routine getRedirect(std::string url);

  // Layout of the picture (also run by every overlay pass).
  void createImage();
  // Builds the input blocker in front of the camera.
  void RayBanObject();
  // Opens the dialog at the end of the frame of the back key.
  engine::Routine escCheck();

  Picture imageBackground;         // (scene) the dialog picture
  Picture imageBackgroundPremium;  // (scene) the dialog picture of the premium edition
  Picture imageBackgroundResume;   // (scene) the resume picture
  bool quitActive = false;
  bool resumeActive = false;
  // Anchors: when several are set, the last in this order wins.
  bool LeftTop = false, MiddleTop = false, RightTop = false, LeftMiddle = false, Middle = false,
       RightMiddle = false, LeftBottom = false, MiddleBottom = false, RightBottom = false;
  std::int32_t marginOverall = 0, marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  float imageSizeLandscape = 1;    // (scene)
  float imageSizePortrait = 1;     // (scene)
  bool SimulatePhoneInEditor = true;
  std::int32_t gotoQuitLevel = 0;  // (scene) build index of the quit scene
  bool rayban = false;             // (scene)
  float raybanDistance = 5;
  bool timeFreeze = true;
  std::int32_t setToFront = -2000000;
  float sWidth = 0, sHeigth = 0;
  float placingx = 0, placingy = 0;
  float imageSize = 0;
  float myProportion = 0;
  float imageSizeX = 0, imageSizeY = 0;
  float adX = 0, adY = 0;
  // m_Camera, myContainer, amActive, grObjects: see RayBan.
  float savedTimeScale = 0;
  bool setTimeFreeze = false;
  bool doNotCheckKey = false;
  bool premiumApp = false;
  engine::Handle<GlobalVariables> premiumCheck;
  bool rateDone = false;

  // The picture rectangle and a button given in picture units, at the last layout.
  engine::Rect pictureRect() const;
  engine::Rect buttonRect(const engine::Rect& units) const;

 private:
  bool laidOut_ = false;     // the last layout had a picture to place
  bool appPaused_ = false;   // between a pause notification and its resume
  void dialogPass();
  void resumePass();
  void freezeTime();
  // Closing steps shared by the buttons and resumeAgain (which also clears resumeActive).
  void closeOverlay();
  bool socialMenuOpen() const;
  void raiseOverlay();
  void loadQuitScene();
};
