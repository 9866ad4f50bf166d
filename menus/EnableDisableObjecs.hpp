#pragma once
// Switches two lists of objects when its object is shown and, unless it only switches lists,
// pays a prize of its own straight into the wallet (saving the key at once, without the
// wallet's event): the egg prize, or the run prize of a gift screen reached by a long run
// without a gift taken.
//
//   onEnable()  shows EnableObject, hides DisableoBjects, then pays
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class EnableDisableObjecs : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> EnableObject, DisableoBjects;  // empty entries skipped
  engine::Handle<engine::Object> giftbox;  // the closed box, hidden when a prize is paid
  engine::Handle<engine::Object> CoinBag, Magnet, Kart, Shield, Rocket, JumpShoue;  // with child texts
  engine::Handle<engine::Object> Paritcal;
  engine::Handle<engine::Object> BackButton;  // shown with the run prize
  engine::Handle<engine::Object> WheelRoot;   // hidden by Back
  bool isEggGift = false;
  bool isOnlyList = false;
  engine::Handle<engine::Object> GameOverRoot, Myroot;  // not used by the code
  int ClickCount = 0;                                   // not used by the code

  void Back();

  void onEnable() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void eggPrize();
  void runPrize();
};
