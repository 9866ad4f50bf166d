#pragma once
// One card of the upgrade panel: the power-up's level as four pips (filled or empty), the
// price of the next level and the buy button. The four upgradable kinds read their level from
// the wallet; a card of any other kind keeps its own LevelNo. Prices come from the wallet's
// UpGradeDetails. Level 4 (or above, which the prize wheel can reach) shows four filled pips
// and turns the button off for good.
//
//   onEnable()   refreshes, then follows every wallet event with a refresh
//   onDisable()  stops following
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "runner/enumItemType.hpp"

class UpgradeTemplate : public engine::Component {
 public:
  enumItemType ItemType = enumItemType::Shield;
  engine::Handle<engine::Text> Price;
  engine::Handle<engine::Object> Level1, Level2, Level3, Level4;
  engine::Handle<engine::Object> Level1E, Level2E, Level3E, Level4E;
  engine::Handle<engine::Object> BuyButton;  // carries the button
  int LevelNo = 0;
  int RequiredCoins = 0;

  // The confirmation's text for a kind (empty for the kinds that are not upgrades).
  static std::string_view upgradedText(enumItemType kind);

  void LoadSettings();
  void HandelFinishUpgrade(enumItemType) { LoadSettings(); }
  // Too few coins shows the panel's note. A card at the top level or without a price sells
  // nothing. Otherwise the wallet raises the level, and only when it took the change are the
  // coins charged and the confirmation opened.
  void UpGradeNow();

  void onEnable() override;
  void onDisable() override;

 private:
  bool priced_ = false;  // RequiredCoins is the price of a next level
};
