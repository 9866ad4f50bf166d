#pragma once
// The app-wide loading spinner on the object "Loading Indicator": a turning picture with the
// text "LOADING ..." while a scene loads or a caller's timer runs. It lives in the launch
// scene and is kept across scene loads; a copy in a later scene switches itself off and goes.
// While it shows it holds the banner manager's static flag dontShowBannerLoading, so that no
// banner work starts under it.
//
// Callers: the launch controller switches the component off when the launch scene wakes and
// on when the launch goes on (while it is off nothing is shown and the banner flag is left
// alone); the device-speed optimizer sets timeOut just before it switches the resolution; the
// quit dialog runs loadingTimer before it loads its quit scene.
//
// Lifecycle:
//   awake()   the first instance stays (kept across loads), a later copy destroys itself
//   update()  once per frame: the load / timer watch with its frame counters (see the .cpp)
//   onGUI()   once per frame at drawing depth setToFront (-3,000,000): backdrop, label and
//             the picture turned 30 degrees every 0.1 s of real time
#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"

namespace engine {
class Font;
class Texture;
}  // namespace engine

class loadingActivityIndicator : public engine::Component {
 public:
  using Picture = std::shared_ptr<engine::Texture>;

  void awake() override;
  void update() override;
  void onGUI() override;

  // A routine for the caller to run on its own behaviour: the spinner shows as during a scene
  // load for `seconds` of game time (it does not run out while the time scale is 0). However
  // the routine ends (also stopped with the caller's object) it clears timerRunning.
  engine::Routine loadingTimer(float seconds);

  bool ObjectActive = false;             // the spinner is shown
  std::int32_t ObjectActiveTimer = 2;    // frames of tail after a load or timer; draws while >= 0
  bool timerRunning = false;             // a loadingTimer routine is waiting
  bool timeOut = false;                  // set from outside: hide for three frames
  std::int32_t timeCount = 4;            // countdown of the timeOut frames
  bool DontDestroyOnLoadActive = true;   // keep the object across scene loads
  std::int32_t setToFront = -3000000;    // drawing depth
  Picture loadImage;                     // (scene) the turning picture; its size sets the layout
  Picture backgroundTexture;             // (scene) may be empty
  bool fullScreenBackground = false;     // (scene) backdrop over the whole screen, else behind the picture
  engine::Font* myFont = nullptr;        // (scene) without it no text is drawn
  float myProportion = 0;
  float rotAngle = 0;
  float savedTime = 0;                   // real time of the next turning step

 private:
  bool duplicate_ = false;
};
