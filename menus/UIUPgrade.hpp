#pragma once
// The label of the main menu's upgrade panel: the coins left, refreshed on every wallet event
// while the panel is enabled. NoCoins is the note the upgrade cards show when coins are short.
//
//   onEnable()   becomes Instance (it stays after the panel closes), listens, fills the label
//   onDisable()  leaves the wallet's event
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

class UIUPgrade : public engine::Component {
 public:
  static inline engine::Handle<UIUPgrade> Instance;

  engine::Handle<engine::Text> CoinsLeft;
  engine::Handle<engine::Object> NoCoins;

  void refresh();
  void onEnable() override;
  void onDisable() override;
};
