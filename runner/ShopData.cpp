/*
 * Keeps the static amounts and the preference store in step. load() fills the amounts from the
 * store; afterwards UpdateItems() and the Use methods change an amount, save it and only then
 * raise the event, so listeners find both already updated. UpdateItems() also limits how often it
 * accepts a call, while the Use methods share spend() and have no such limit. Prices come from the
 * scene's upgrade list and change nothing.
 */
#include "runner/ShopData.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"

namespace {

// The kinds whose amount UpdateItems changes (the other kinds only raise the event).
const ShopData::Amount kAmounts[] = {
    {enumItemType::Coin, "CoinsInHand", &ShopData::CoinsInHand},
    {enumItemType::Shield, "ShieldLevel", &ShopData::ShieldLevel},
    {enumItemType::Magnet, "MagnetLevel", &ShopData::MagnetLevel},
    {enumItemType::Fly, "FlyLevel", &ShopData::FlyLevel},
    {enumItemType::Life, "KeyInHand", &ShopData::KeyInHand},
    {enumItemType::JumpBall, "ShoueLevel", &ShopData::ShoueLevel},
    {enumItemType::Robots, "RobotsInHand", &ShopData::RobotsInHand},
    {enumItemType::Potion, "PotionInHand", &ShopData::PotionInHand},
};

void save(std::string_view key, std::int32_t value) { engine::prefs().setInt(std::string(key), value); }

}  // namespace

// Returns null for a kind missing from the table, which UpdateItems() takes as "raise the event
// only".
const ShopData::Amount* ShopData::amountOf(enumItemType kind) {
  for (const Amount& a : kAmounts)
    if (a.kind == kind) return &a;
  return nullptr;
}

void ShopData::awake() {
  // Only the first wallet passes here; keeping its object across loads keeps Instance filled, so
  // wallets in later scenes take the other branch.
  if (!Instance) {
    Instance = this;
    engine::dontDestroyOnLoad(object());
  } else {
    engine::destroy(object());
  }
}

void ShopData::onEnable() { load(); }

void ShopData::load() {
  struct Key {
    const char* name;
    std::int32_t* value;
    std::int32_t fallback;
  };
  // The third column is the value used when a key is absent: upgrade levels start at 1, stocks and
  // currencies at 0.
  static const Key keys[] = {
      {"KeyInHand", &KeyInHand, kFirstStartMarker},
      {"CoinsInHand", &CoinsInHand, 0},
      {"RobotsInHand", &RobotsInHand, 0},
      {"PotionInHand", &PotionInHand, 0},
      {"MagnetLevel", &MagnetLevel, 1},
      {"ShieldLevel", &ShieldLevel, 1},
      {"FlyLevel", &FlyLevel, 1},
      {"ShoueLevel", &ShoueLevel, 1},
      {"KartInHand", &KartInHand, 0},
      {"JetInHand", &JetInHand, 0},
      {"JumpShoueInHand", &JumpShoueInHand, 0},
      {"MagnetInHjand", &MagnetInHjand, 0},
      {"SupperPowerInHand", &SupperPowerInHand, 0},
  };
  engine::Prefs& prefs = engine::prefs();
  for (const Key& k : keys) *k.value = prefs.getInt(k.name, k.fallback);
  // The marker is a value the store returns only when the key is absent or holds -10 itself. Zero
  // could not serve, because a player who has spent all lives has a stored 0 and must not get 9
  // again.
  if (KeyInHand == kFirstStartMarker) {
    KeyInHand = kFirstStartLives;
    save("KeyInHand", KeyInHand);
  }
}

bool ShopData::UpdateItems(enumItemType ItemType, int Value) {
  const double now = engine::Time::unscaledTime();
  if (now < flotNextUpgrade) return false;
  // The window opens even for kinds without an amount. A call accepted at 5.00 s sets 5.01, so one
  // at 5.005 returns false and one at 5.02 goes through.
  flotNextUpgrade = now + kUpdateWindow;
  if (const Amount* a = amountOf(ItemType)) {
    *a->value += Value;
    save(a->key, *a->value);
  }
  OnFinishUpgrade.raise(ItemType);
  return true;
}

// Takes the amount by reference, so the caller's static itself changes; with 50 held, a val of 20
// saves 30 and a val of -20 saves 70.
void ShopData::spend(std::int32_t& amount, std::string_view key, int val, enumItemType kind) {
  amount -= val;
  save(key, amount);
  OnFinishUpgrade.raise(kind);
}

void ShopData::UseCoin(int val) { spend(CoinsInHand, "CoinsInHand", val, enumItemType::Coin); }
void ShopData::UseRobots(int val) { spend(RobotsInHand, "RobotsInHand", val, enumItemType::Robots); }
void ShopData::UsePotion(int val) { spend(PotionInHand, "PotionInHand", val, enumItemType::Potion); }
void ShopData::UseKey(int val) { spend(KeyInHand, "KeyInHand", val, enumItemType::Life); }

std::optional<int> ShopData::upgradePrice(enumItemType kind, int level) const {
  // A level of 2 looks for LevelNo 3, while level 4 has no step above it and gives no price.
  if (level < 0 || level >= kTopLevel) return std::nullopt;
  for (const clsUpgrade& entry : UpGradeDetails) {
    if (entry.ItemType != kind) continue;
    for (const clsUpgradeDetails& step : entry.UpgradeDetails)
      if (step.LevelNo == level + 1) return step.Coins;
    return std::nullopt;  // only the first entry of a kind counts
  }
  return std::nullopt;
}
