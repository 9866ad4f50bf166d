#pragma once
// The offline wait screen, on a child of the ad service "QuorzelVideoAds": a retained UI
// panel with a radial countdown, shown instead of an advert while the network is away. It
// stays up for timerSeconds of game time, ends early once the network is back, then calls the
// ad service back (exactly once per show). In the premium edition, or while the game is
// paused (time scale below 1), it declines and calls back on the next frame.
//
//   start()   a second screen removes itself; keeps the shared settings for the edition
//   onApplicationPause(bool)  an app pause restarts the countdown at its full length
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class GlobalVariables;

class quorzelNoConnection : public engine::Component {
 public:
  float timerSeconds = 15;
  engine::Handle<engine::Object> adCanvas;
  engine::Handle<engine::Object> timer;
  bool premiumApp = false;
  engine::Handle<GlobalVariables> premiumCheck;
  bool pauseCounting = false;
  bool started = false;
  bool debugMessages = false;

  // Starts the screen; the call back never comes inside this call.
  void showNoConnectionInterstitial();

  void start() override;
  void onApplicationPause(bool paused) override;

 private:
  engine::Routine screen();
  void callBack();
  void debug(const std::string& line) const;
  bool firstStartDone_ = false;
};

// The radial fill of the countdown picture: from 0 towards 1 over `time` seconds of game time,
// started each time its object is switched on.
class quorzelTimer : public engine::Component {
 public:
  float time = 15;
  bool pauseCounting = false;

  engine::Routine UpdateProgres();

  void onEnable() override;
  void onApplicationPause(bool paused) override;
};
