/*
 * Checks how the wallet loads its amounts from the preferences, changes them, writes them back and
 * raises an event, and how it prices upgrades. Most tests go through the Wallet fixture, which
 * fills the store, creates the ShopData object that loads from it, and then listens to the event.
 * The amounts and the event are static and shared by the tests in one process, so a test begins
 * with a fresh load and the fixture takes its listener off at the end. UpdateItems is limited in
 * how often it is accepted, while the Use calls are not.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/ShopData.hpp"

using engine::testing::HeadlessApp;

namespace {

using Events = std::vector<std::pair<enumItemType, int>>;  // the kind and the coins seen then

// A fresh app with a wallet; records every event with the amount of coins at that moment.
struct Wallet {
  HeadlessApp app;
  ShopData* shop = nullptr;
  Events events;

  explicit Wallet(const std::vector<std::pair<std::string, int>>& stored = {}) {
    // The store has to be filled before the component is created, because creating it is what
    // loads the amounts.
    for (const auto& [key, value] : stored) engine::prefs().setInt(key, value);
    shop = engine::Object::create("ShopData")->addComponent<ShopData>();
    ShopData::OnFinishUpgrade.add(this, [this](enumItemType kind) { events.push_back({kind, ShopData::CoinsInHand}); });
  }
  // The event is static and outlives this object, and the listener holds `this`; left in place,
  // the next raise would reach a dead Wallet.
  ~Wallet() { ShopData::OnFinishUpgrade.remove(this); }
  int stored(const std::string& key) { return engine::prefs().getInt(key, -999); }
};

TEST(ShopData, LoadsTheStoreOnEnable) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> stored;
    int lives, coins, magnetLevel, magnetStock;
    int storedLives;  // "KeyInHand" after the load (-999: absent)
  };
  // A missing key and the marker -10 both give 9 lives, and the 9 is written back. A stored 0 is a
  // real amount and stays 0. With nothing stored, levels start at 1 and the magnet stock at 0.
  const Case cases[] = {
      {"empty store", {}, 9, 0, 1, 0, 9},
      {"lives marker", {{"KeyInHand", -10}}, 9, 0, 1, 0, 9},
      {"stored amounts",
       {{"KeyInHand", 0}, {"CoinsInHand", 345}, {"MagnetLevel", 3}, {"MagnetInHjand", 2}},
       0, 345, 3, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wallet w(c.stored);
    EXPECT_EQ(ShopData::Instance.get(), w.shop);
    EXPECT_EQ(ShopData::KeyInHand, c.lives);
    EXPECT_EQ(ShopData::CoinsInHand, c.coins);
    EXPECT_EQ(ShopData::MagnetLevel, c.magnetLevel);
    EXPECT_EQ(ShopData::MagnetInHjand, c.magnetStock);
    EXPECT_EQ(ShopData::ShieldLevel, 1);
    EXPECT_EQ(ShopData::FlyLevel, 1);
    EXPECT_EQ(ShopData::ShoueLevel, 1);
    EXPECT_EQ(ShopData::RobotsInHand, 0);
    EXPECT_EQ(ShopData::SupperPowerInHand, 0);
    EXPECT_EQ(w.stored("KeyInHand"), c.storedLives);
    // Levels that were never changed are not written.
    EXPECT_FALSE(engine::prefs().hasKey("ShieldLevel"));
    EXPECT_TRUE(w.events.empty());
  }
}

TEST(ShopData, EveryAmountLoadsFromTheKeyOfItsName) {
  // Distinct values from 100 upward show up a swapped key: MagnetInHjand, at index 11, must load
  // 111.
  const std::vector<std::pair<std::string, std::int32_t*>> amounts = {
      {"KeyInHand", &ShopData::KeyInHand},         {"CoinsInHand", &ShopData::CoinsInHand},
      {"RobotsInHand", &ShopData::RobotsInHand},   {"PotionInHand", &ShopData::PotionInHand},
      {"MagnetLevel", &ShopData::MagnetLevel},     {"ShieldLevel", &ShopData::ShieldLevel},
      {"FlyLevel", &ShopData::FlyLevel},           {"ShoueLevel", &ShopData::ShoueLevel},
      {"KartInHand", &ShopData::KartInHand},       {"JetInHand", &ShopData::JetInHand},
      {"JumpShoueInHand", &ShopData::JumpShoueInHand}, {"MagnetInHjand", &ShopData::MagnetInHjand},
      {"SupperPowerInHand", &ShopData::SupperPowerInHand},
  };
  std::vector<std::pair<std::string, int>> stored;
  for (size_t i = 0; i < amounts.size(); ++i) stored.push_back({amounts[i].first, int(100 + i)});
  Wallet w(stored);
  for (size_t i = 0; i < amounts.size(); ++i) EXPECT_EQ(*amounts[i].second, int(100 + i)) << amounts[i].first;
}

TEST(ShopData, UpdateItemsAcceptsOneCallPerWindowOfRealTime) {
  Wallet w({{"CoinsInHand", 10}});
  EXPECT_TRUE(w.shop->UpdateItems(enumItemType::Coin, 5));
  // A refused call must leave the amount, the store and the event alone: 10 + 5 stays 15 and one
  // event is recorded.
  EXPECT_FALSE(w.shop->UpdateItems(enumItemType::Coin, 5));  // same frame
  EXPECT_EQ(ShopData::CoinsInHand, 15);
  EXPECT_EQ(w.stored("CoinsInHand"), 15);
  EXPECT_EQ(w.events, (Events{{enumItemType::Coin, 15}}));

  w.app.step();  // the next frame is past the window
  EXPECT_TRUE(w.shop->UpdateItems(enumItemType::Coin, 5));
  EXPECT_EQ(ShopData::CoinsInHand, 20);

  // A screen that froze the game: real time still moves, so both purchases count.
  engine::Time::setTimeScale(0);
  w.app.step();
  EXPECT_TRUE(w.shop->UpdateItems(enumItemType::Life, 2));
  w.app.step();
  EXPECT_TRUE(w.shop->UpdateItems(enumItemType::Life, 2));
  // No lives were stored, so the load gave 9, and 9 + 2 + 2 is 13. The refused call adds no event,
  // which leaves two for coins and two for lives.
  EXPECT_EQ(ShopData::KeyInHand, 13);
  EXPECT_EQ(w.stored("KeyInHand"), 13);
  EXPECT_EQ(w.events.size(), 4u);
}

TEST(ShopData, UpdateItemsChangesTheAmountOfItsKind) {
  struct Case {
    enumItemType kind;
    const char* key;
    std::int32_t* amount;
  };
  // Two keys are not named after their kind: Life changes KeyInHand and JumpBall changes
  // ShoueLevel.
  const Case cases[] = {
      {enumItemType::Coin, "CoinsInHand", &ShopData::CoinsInHand},
      {enumItemType::Shield, "ShieldLevel", &ShopData::ShieldLevel},
      {enumItemType::Magnet, "MagnetLevel", &ShopData::MagnetLevel},
      {enumItemType::Fly, "FlyLevel", &ShopData::FlyLevel},
      {enumItemType::Life, "KeyInHand", &ShopData::KeyInHand},
      {enumItemType::JumpBall, "ShoueLevel", &ShopData::ShoueLevel},
      {enumItemType::Robots, "RobotsInHand", &ShopData::RobotsInHand},
      {enumItemType::Potion, "PotionInHand", &ShopData::PotionInHand},
  };
  Wallet w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int before = *c.amount;
    // Opens the window again before the call; without a step, the second kind in the loop would be
    // refused.
    w.app.step();
    EXPECT_TRUE(w.shop->UpdateItems(c.kind, 3));
    EXPECT_EQ(*c.amount, before + 3);
    EXPECT_EQ(w.stored(c.key), before + 3);
    EXPECT_EQ(w.events.back().first, c.kind);
  }
}

TEST(ShopData, KindsWithoutAnAmountOnlyRaiseTheEvent) {
  Wallet w;
  const int coins = ShopData::CoinsInHand, lives = ShopData::KeyInHand, karts = ShopData::KartInHand;
  // These are accepted and announced although the three amounts watched here stay the same,
  // KartInHand among them even for kart.
  for (enumItemType kind : {enumItemType::kart, enumItemType::Gift, enumItemType::Motorcycle,
                            enumItemType::jumping_ball, enumItemType::jet_pack, enumItemType(40)}) {
    w.app.step();
    EXPECT_TRUE(w.shop->UpdateItems(kind, 3));
    EXPECT_EQ(w.events.back().first, kind);
  }
  EXPECT_EQ(w.events.size(), 6u);
  EXPECT_EQ(ShopData::CoinsInHand, coins);
  EXPECT_EQ(ShopData::KeyInHand, lives);
  EXPECT_EQ(ShopData::KartInHand, karts);
}

TEST(ShopData, BuyingLivesRaisesLifeThenCoinWithTheNewAmounts) {
  Wallet w({{"CoinsInHand", 500}, {"KeyInHand", 1}});
  std::vector<int> livesSeen;
  ShopData::OnFinishUpgrade.add(&livesSeen, [&](enumItemType) { livesSeen.push_back(ShopData::KeyInHand); });
  // The coins are taken when the lives were accepted, so a refused call costs nothing. Lives go
  // from 1 to 4 while the coins are still 500, and the second event then sees 200.
  if (w.shop->UpdateItems(enumItemType::Life, 3)) w.shop->UseCoin(300);
  // Must happen before livesSeen goes out of scope, as the listener writes into that local vector.
  ShopData::OnFinishUpgrade.remove(&livesSeen);
  EXPECT_EQ(w.events, (Events{{enumItemType::Life, 500}, {enumItemType::Coin, 200}}));
  EXPECT_EQ(livesSeen, (std::vector<int>{4, 4}));
  EXPECT_EQ(w.stored("KeyInHand"), 4);
  EXPECT_EQ(w.stored("CoinsInHand"), 200);
}

TEST(ShopData, SpendingHasNoGateAndNoBalanceCheck) {
  Wallet w({{"CoinsInHand", 20}, {"RobotsInHand", 5}, {"PotionInHand", 1}, {"KeyInHand", 2}});
  w.shop->UseCoin(50);
  w.shop->UseCoin(-20);  // the menu bonus adds
  w.shop->UseRobots(2);
  w.shop->UsePotion(3);
  w.shop->UseKey(1);
  // 20 - 50 gives -30, and taking -20 adds back to -10. The events record the coins whatever the
  // kind, so -10 repeats for robots, potions and lives.
  EXPECT_EQ(ShopData::CoinsInHand, -10);
  EXPECT_EQ(w.stored("CoinsInHand"), -10);
  EXPECT_EQ(w.stored("RobotsInHand"), 3);
  EXPECT_EQ(w.stored("PotionInHand"), -2);
  EXPECT_EQ(w.stored("KeyInHand"), 1);
  EXPECT_EQ(w.events, (Events{{enumItemType::Coin, -30},
                              {enumItemType::Coin, -10},
                              {enumItemType::Robots, -10},
                              {enumItemType::Potion, -10},
                              {enumItemType::Life, -10}}));
  // Spending is not gated against UpdateItems either.
  EXPECT_TRUE(w.shop->UpdateItems(enumItemType::Coin, 1));
}

TEST(ShopData, TheFirstWalletIsKeptAndALaterCopyRemovesItself) {
  HeadlessApp app;
  engine::prefs().setInt("CoinsInHand", 40);
  app.scenes().registerScene("Menu", 2, [] { engine::Object::create("ShopData")->addComponent<ShopData>(); });
  app.scenes().registerScene("Game", 3, [] { engine::Object::create("ShopData")->addComponent<ShopData>(); });
  app.scenes().loadNow("Menu");
  ShopData* first = ShopData::Instance.get();
  ASSERT_NE(first, nullptr);
  first->UseCoin(-5);
  // Marks this very object: finding the entry after the load shows that the first wallet survived,
  // and not a copy that reloaded the coins.
  first->UpGradeDetails.push_back({enumItemType::Magnet, {{2, 100, 0, 0}}});

  app.scenes().loadScene("Game");
  app.step();
  app.step();
  EXPECT_EQ(ShopData::Instance.get(), first);
  EXPECT_EQ(engine::findObjectsOfType<ShopData>().size(), 1u);
  EXPECT_EQ(ShopData::CoinsInHand, 45);
  EXPECT_EQ(first->UpGradeDetails.size(), 1u);
}

TEST(ShopData, UpgradePriceOfTheNextStep) {
  HeadlessApp app;
  auto* shop = engine::Object::create("ShopData")->addComponent<ShopData>();
  // A step names the level it leads to and then its price, in no set order. From level 1 the
  // search is for 2 and takes the first match, 200, not 999. From level 4 it is for 5, which
  // stands in the second Magnet entry alone, so there is no price.
  shop->UpGradeDetails = {
      {enumItemType::Magnet, {{3, 300, 0, 0}, {2, 200, 1, 1}, {4, 400, 0, 0}, {2, 999, 0, 0}}},
      {enumItemType::Fly, {{2, 50, 0, 0}}},
      {enumItemType::Magnet, {{1, 1, 0, 0}, {5, 5, 0, 0}}},  // a second entry of a kind is never read
  };
  struct Case {
    enumItemType kind;
    int level;
    std::optional<int> price;
  };
  const Case cases[] = {
      {enumItemType::Magnet, 1, 200}, {enumItemType::Magnet, 2, 300}, {enumItemType::Magnet, 3, 400},
      {enumItemType::Magnet, 4, std::nullopt},  // the top level
      {enumItemType::Magnet, 0, std::nullopt},  // no step to level 1 in the first entry
      {enumItemType::Fly, 1, 50},               {enumItemType::Fly, 2, std::nullopt},
      {enumItemType::Shield, 1, std::nullopt},  {enumItemType::Magnet, -1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(shop->upgradePrice(c.kind, c.level), c.price) << int(c.kind) << " " << c.level;
}

}  // namespace
