#pragma once
// The revive screen, under the runner's ReviewUIRoot: the lives in hand, the lives a revive
// costs (1, doubling with each revive of the run), the revive button and the way back to the
// menu. Both buttons ask for a full-screen ad; the revive or the scene change happens in its
// answer. With too few lives the answer opens the panel that sells lives and stops the game;
// lives arriving while the screen is up revive at once. The ring on ForGround goes on to the
// gift box or the wheel.
//
//   onEnable()   fills the labels, listens to the wallet, hides the lives panel, asks the ad
//                service to restore its interstitials
//   onDisable()  stops listening to the wallet
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "runner/enumItemType.hpp"

class ReviewUI : public engine::Component {
 public:
  engine::Template log;                     // the level-log object's template
  engine::Handle<engine::Text> RemainingUI;  // lives in hand
  engine::Handle<engine::Object> BuyButton;       // not used by the code
  engine::Handle<engine::Object> FBButton;        // not used by the code
  engine::Handle<engine::Object> BuyButtonsRoot;  // the panel that sells lives
  engine::Handle<engine::Object> ReviewRoot;      // the screen's root, hidden after a revive
  engine::Handle<engine::Object> ForGround;       // carries the ring MyProgress
  int ReviewCount = 1;                      // lives the next revive costs
  engine::Handle<engine::Text> KeyNeeded;
  bool restartGame = false;                 // true: revive asked for; false: the menu

  void ReviewNow();
  void LoadMainMenue();
  // The lives panel: close it (the game goes on), and the time scale around a purchase.
  void CloseMoreLives();
  void PurchaseLife();
  void EnableTimeScale();
  // The social-network button: nothing.
  void LoadFacebookFunction() {}
  // The ad service's answer (the bool is not read).
  void QuorzelVideoAdFinished(bool finished);

  // Wallet listeners: the lives label on every change; a revive when lives arrive and cover
  // the cost.
  void HandheldFinishUpgrade(enumItemType kind);
  void FinishUPgrade(enumItemType kind);

  void onEnable() override;
  void onDisable() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void holdRing(bool hold);
  void revive();
  bool reviving_ = false;  // the revive's own charge raises the wallet's event again
};
