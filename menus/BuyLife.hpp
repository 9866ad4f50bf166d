#pragma once
// The lives purchase of a panel that sells lives (the menu's lives panel, the revive screen's
// buy panel): Lifes lives for Coins coins, reported to the level log. While enabled, every
// change of the lives (bought here or anywhere) opens the confirmation, whose closing calls
// CallAfterMessage back and hides Parent.
//
//   onEnable()   shows the coins in CoinLeft, listens to the wallet
//   onDisable()  stops listening
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "runner/clsAudio.hpp"

class BuyLife : public engine::Component {
 public:
  static constexpr const char* kThanks = "Yay! You purchased additional lives";

  engine::Template log;  // the level-log object's template, used when there is none
  int Coins = 0;         // price of one purchase
  int Lifes = 0;         // lives one purchase adds
  engine::Handle<engine::Text> CoinLeft;  // may be empty
  engine::Handle<engine::Object> Parent;  // may be empty; hidden when the confirmation closes
  clsAudio BuySound;

  // Too few coins shows the lives screen's note. Otherwise the lives are granted and, only when
  // the wallet took the grant, the coins are charged, the sound plays and the record is sent (a
  // grant refused within the wallet's window costs nothing).
  void BuyLIfe();
  void CallAfterMessage();

  void onEnable() override;
  void onDisable() override;
  bool onMessage(const engine::Message& message) override;
};
