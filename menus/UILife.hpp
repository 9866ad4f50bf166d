#pragma once
// The labels of the main menu's lives panel: lives and coins, refreshed on every wallet event
// while the panel is enabled. NoCoins is the note the lives purchase shows when coins are short.
//
//   onEnable()   becomes Instance (it stays after the panel closes), listens, fills the labels
//   onDisable()  leaves the wallet's event
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

class UILife : public engine::Component {
 public:
  static inline engine::Handle<UILife> Instance;

  engine::Handle<engine::Text> Life;
  engine::Handle<engine::Text> Coins;
  engine::Handle<engine::Object> NoCoins;

  void refresh();
  void onEnable() override;
  void onDisable() override;
};
