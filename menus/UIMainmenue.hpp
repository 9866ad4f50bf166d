#pragma once
// The main menu of "MainMenue": the wallet and best-score labels, the run modes (each stores
// the mode and opens the city panel), the entries to the road-crossing game, the surprise eggs
// (through an instant full-screen ad), the boat game and the prize wheel, the three shop panels
// and the music switch. Pressing the entry whose index is ActiveBonus pays 20 coins, every time.
//
//   onEnable()   listens to the wallet, shows the best score, refreshes the labels a frame later
//   onDisable()  leaves the wallet's event
// Bonus indexes: 0 level mode, 1 first-person endless, 2 road crossing, 4 eggs, 5 prize wheel.
// The six highlights are in another order: level, endless, road crossing, eggs, boat, wheel.
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "runner/enumItemType.hpp"

class UIMainmenue : public engine::Component {
 public:
  engine::Handle<engine::Text> CoinsInHand;    // "Coins: " + coins
  engine::Handle<engine::Text> KeysInHand;     // "Lives: " + lives
  engine::Handle<engine::Text> RobotsInHand;   // the teddy bears, a plain number
  engine::Handle<engine::Text> BestScore;      // the stored "HigherScore"
  engine::Handle<engine::Object> UpgradeRoot;  // the three shop panels
  engine::Handle<engine::Object> LifeRoot;
  engine::Handle<engine::Object> CharacterUpgradRoot;
  engine::Handle<engine::Object> MuteButton;    // shown while the music plays
  engine::Handle<engine::Object> UnMuteButton;  // shown while it is muted
  std::string loadpage;                         // the scene the ad's answer loads; never cleared
  // One per entry: level mode, endless, road crossing, eggs, boat, wheel.
  std::array<engine::Handle<engine::Object>, 6> Highlights;
  int ActiveBonus = 0;                         // scene setting: the entry that pays the bonus
  engine::Handle<engine::Object> SelectCity;   // the city panel
  engine::Logger debugLog{"MainMenu: "};

  static constexpr int kMenuBonus = 20;

  // ---- entries ----
  void LoadLevelMode();        // "IsInfinity" 0, "IsFirstPersonView" 0; bonus index 0
  void LoadInfinityMode();     // "IsInfinity" 1, "IsFirstPersonView" 0; no bonus
  void LoadInfinityFPSMode();  // "runplayed" 1, "IsInfinity" 1, "IsFirstPersonView" 1; index 1
  void LoadMinigame();         // index 2; loads "Mewpass"
  void LoadEgg();              // index 4; "EggMainmenue" after an instant ad, music faded
  void Brontilwade();          // "Brontilwade" at once, music faded; no ad
  void LoadWheel();            // index 5; loads "fortuneWheel"
  // ---- panels and sound ----
  void UpgradePressed();
  void BuyLIfe();
  void CharacterUpgrade();
  void SetSoundMute();    // effects on, then music off
  void SetSoundEnable();  // music on, then effects on
  // The ad service's answer (the bool is not read): loads loadpage when it is one of the two.
  void QuorzelVideoAdFinished(bool videoPlayStatus);

  // Hides the six highlights and shows the one of ActiveBonus (none outside 0..5).
  void showHighlight();
  engine::Routine RefreshLabels();

  void onEnable() override;
  void onDisable() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void bonus(int index);
  void onWallet(enumItemType kind);
  bool subscribed_ = false;
};
