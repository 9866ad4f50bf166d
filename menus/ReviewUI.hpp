#pragma once
// The revive screen, under the runner's ReviewUIRoot: the lives in hand, the lives a revive
// costs (1, doubling with each revive of the run), the revive button and the way back to the
// menu. Both buttons ask for a full-screen ad; the revive or the scene change happens in its
// answer. With too few lives the answer shows a note instead, and the ring on ForGround goes
// on to the gift box or the wheel.
//
//   onEnable()  fills the labels, hides the note, asks the ad service to restore its
//               interstitials
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

class ReviewUI : public engine::Component {
 public:
  engine::Template log;                     // the level-log object's template
  engine::Handle<engine::Text> RemainingUI;  // lives in hand
  engine::Handle<engine::Object> BuyButtonsRoot;  // the note shown with too few lives
  engine::Handle<engine::Object> ReviewRoot;      // the screen's root, hidden after a revive
  engine::Handle<engine::Object> ForGround;       // carries the ring MyProgress
  int ReviewCount = 1;                      // lives the next revive costs
  engine::Handle<engine::Text> KeyNeeded;
  bool restartGame = false;                 // true: revive asked for; false: the menu

  void ReviewNow();
  void LoadMainMenue();
  // The ad service's answer (the bool is not read).
  void QuorzelVideoAdFinished(bool finished);

  void onEnable() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void holdRing(bool hold);
};
