#pragma once
// The wallet and inventory every scene shares: thirteen amounts, each a static mirrored one to
// one in the preference store under a key spelled like its name. Readers use the statics
// freely; code that changes one outside the operations below saves it under its key at once
// and raises no event.
//
//   awake()     the first wallet becomes Instance and is kept across loads; a later copy
//               destroys its own object (at the end of the frame, so it may still load once)
//   onEnable()  loads the thirteen amounts (a fresh store starts with 9 lives, saved at once)
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "runner/clsUpgrade.hpp"
#include "runner/enumItemType.hpp"

class ShopData : public engine::Component {
 public:
  using FinishUpgradeDelegate = engine::Event<enumItemType>::Fn;

  static inline engine::Handle<ShopData> Instance;

  static inline std::int32_t KeyInHand = 0;     // lives, spent to revive
  static inline std::int32_t CoinsInHand = 0;
  static inline std::int32_t RobotsInHand = 0;  // second currency of the character shop
  static inline std::int32_t PotionInHand = 0;  // third currency of the character shop
  static inline std::int32_t MagnetLevel = 1;   // upgrade levels, 1 to 4
  static inline std::int32_t ShieldLevel = 1;
  static inline std::int32_t FlyLevel = 1;
  static inline std::int32_t ShoueLevel = 1;    // the spring shoes
  static inline std::int32_t KartInHand = 0;    // power-up stocks to start a run with
  static inline std::int32_t JetInHand = 0;
  static inline std::int32_t JumpShoueInHand = 0;
  static inline std::int32_t MagnetInHjand = 0;
  static inline std::int32_t SupperPowerInHand = 0;

  // Raised after every change made by the operations below, once the amount is saved.
  static inline engine::Event<enumItemType> OnFinishUpgrade;

  // Lives read as this when the key is absent: the first start, which then gets 9.
  static constexpr std::int32_t kFirstStartMarker = -10;
  static constexpr std::int32_t kFirstStartLives = 9;
  // Upgrade levels run from 1 to this; the shop offers no step above it.
  static constexpr int kTopLevel = 4;
  // UpdateItems refuses calls this soon after the last accepted one (seconds of real time).
  static constexpr double kUpdateWindow = 0.01;

  std::vector<clsUpgrade> UpGradeDetails;  // scene data; read by the coin shop
  double flotNextUpgrade = 0;              // real time before which UpdateItems refuses calls

  // Adds Value (any sign) to the amount of the kind, saves it, raises the event. Kinds without
  // an amount only raise the event. Returns false, changing nothing, within the window after
  // the last accepted call (real time, so a screen that froze the game can still buy twice);
  // callers that pay for the change charge only when it was accepted.
  bool UpdateItems(enumItemType ItemType, int Value);
  // Subtract val (a negative val adds), save, raise the event with Coin, Robots, Potion or
  // Life. No check of the balance: spending more than is held leaves a negative amount.
  void UseCoin(int val);
  void UseRobots(int val);
  void UsePotion(int val);
  void UseKey(int val);

  // The coin price of the step up from stored level `level`: the first entry of the kind, its
  // first step whose LevelNo is level + 1. None at the top level or without such a step.
  std::optional<int> upgradePrice(enumItemType kind, int level) const;

  // The amount and key that UpdateItems changes for a kind; null for the kinds without one.
  struct Amount {
    enumItemType kind;
    std::string_view key;
    std::int32_t* value;
  };
  static const Amount* amountOf(enumItemType kind);

  void awake() override;
  void onEnable() override;

 private:
  static void spend(std::int32_t& amount, std::string_view key, int val, enumItemType kind);
  static void load();
};
