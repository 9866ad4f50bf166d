// The upgrade cards: pips and price by level, buying a level, the top level, the texts by kind.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/UIUPgrade.hpp"
#include "menus/UpgradeTemplate.hpp"
#include "runner/ShopData.hpp"

using engine::Object;

namespace {

// Runs upgrade cards against a small shop built in memory: a price list, a confirmation popup, the
// upgrade screen with its no-coins notice, and cards made on demand. A purchase starts at a card,
// changes the levels and coins held in static fields of ShopData, and comes back as events, new
// pips and a popup text. Because that state is static, the fixture resets it when destroyed, and
// tests that loop over cases build a new fixture in each pass. Levels and price lists must be set
// before a card is created, since it draws itself on activation.
struct Cards {
  engine::testing::HeadlessApp h;
  ShopData* wallet = nullptr;
  PurchaseConformation* popup = nullptr;
  UIUPgrade* screen = nullptr;
  std::vector<int> events;

  Cards() {
    wallet = Object::create("ShopData")->addComponent<ShopData>();
    // All five kinds get the same list, in which level n costs 100 * n. It ends at level 4 with
    // 400, so a card at level 4 finds no next entry.
    for (enumItemType kind : {enumItemType::Shield, enumItemType::Magnet, enumItemType::Fly, enumItemType::JumpBall,
                              enumItemType::kart}) {
      clsUpgrade u;
      u.ItemType = kind;
      for (int level = 1; level <= 4; ++level) u.UpgradeDetails.push_back({level, 100 * level, 0, 0});
      wallet->UpGradeDetails.push_back(u);
    }
    Object* o = Object::create("PurchaseConformation");
    popup = o->addComponent<PurchaseConformation>();
    popup->Message = Object::create("Message", o)->addComponent<engine::Text>();
    popup->Root = Object::create("Root", o);
    popup->Root->setActive(false);
    Object* panel = Object::create("UpgradeRoot");
    screen = panel->addComponent<UIUPgrade>();
    screen->NoCoins = Object::create("NoCoins", panel);
    screen->NoCoins->setActive(false);
    h.step();
    // Added after the first frame, so the list holds what the test itself causes and nothing from
    // the setup.
    ShopData::OnFinishUpgrade.add(this, [this](enumItemType k) { events.push_back(int(k)); });
  }
  ~Cards() {
    // The listener captures this, so it must leave the static event before the fixture is gone, or
    // a later purchase would call into a destroyed object.
    ShopData::OnFinishUpgrade.remove(this);
    for (std::int32_t* l : {&ShopData::ShieldLevel, &ShopData::MagnetLevel, &ShopData::FlyLevel, &ShopData::ShoueLevel})
      *l = 1;
    ShopData::CoinsInHand = 0;
  }
  UpgradeTemplate* card(enumItemType kind, int ownLevel = 0) {
    Object* o = Object::create("Card");
    // Kept inactive while it is wired, so the component does not start with its kind, price text
    // and pips unset; the activation at the end finds them complete.
    o->setActive(false);
    auto* c = o->addComponent<UpgradeTemplate>();
    c->ItemType = kind;
    c->LevelNo = ownLevel;
    c->Price = Object::create("Price", o)->addComponent<engine::Text>();
    engine::Handle<Object>* pips[] = {&c->Level1, &c->Level2, &c->Level3, &c->Level4,
                                      &c->Level1E, &c->Level2E, &c->Level3E, &c->Level4E};
    for (engine::Handle<Object>* p : pips) *p = Object::create("Pip", o);
    Object* b = Object::create("BuyButton", o);
    b->addComponent<engine::Button>();
    c->BuyButton = b;
    o->setActive(true);
    return c;
  }
  static std::pair<int, int> pips(const UpgradeTemplate* c) {
    int filled = 0, empty = 0;
    for (const auto* p : {&c->Level1, &c->Level2, &c->Level3, &c->Level4}) filled += (*p)->activeSelf();
    for (const auto* p : {&c->Level1E, &c->Level2E, &c->Level3E, &c->Level4E}) empty += (*p)->activeSelf();
    return {filled, empty};
  }
  static bool buyable(const UpgradeTemplate* c) { return c->BuyButton->getComponent<engine::Button>()->interactable; }
};

TEST(UpgradeCards, PipsAndPriceFollowTheLevel) {
  const struct {
    int level, filled, empty;
    const char* price;
    bool buyable;
  } cases[] = {{0, 0, 0, "100", true}, {1, 1, 3, "200", true}, {2, 2, 2, "300", true},
               {3, 3, 1, "400", true}, {4, 4, 0, "", false},   {5, 4, 0, "", false}};
  // The price shown is that of the next level: at level 1 it is 200. At 4 and 5 there is none, so
  // the text is empty and the button off. Level 5 still fills four pips, and level 0 shows neither
  // filled nor empty ones.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Cards k;
    ShopData::ShieldLevel = c.level;
    UpgradeTemplate* card = k.card(enumItemType::Shield);
    EXPECT_EQ(Cards::pips(card), std::make_pair(c.filled, c.empty));
    EXPECT_EQ(card->Price->text, c.price);
    EXPECT_EQ(Cards::buyable(card), c.buyable);
    if (!c.buyable) {
      // Far more than any price, so a refusal can come from the level alone.
      ShopData::CoinsInHand = 5000;
      card->UpGradeNow();
      EXPECT_EQ(ShopData::ShieldLevel, c.level) << "nothing sold above the top";
      EXPECT_EQ(ShopData::CoinsInHand, 5000);
      // A new card at level 2 would be buyable, but this one has already switched its button off.
      // Spending 0 leaves the balance as it is.
      ShopData::ShieldLevel = 2;
      k.h.step();
      ShopData::Instance->UseCoin(0);
      EXPECT_FALSE(Cards::buyable(card)) << "the button stays off for good";
    }
  }
}

TEST(UpgradeCards, BuyingALevelAtAnEqualPriceRefreshesEveryCard) {
  Cards k;
  UpgradeTemplate* shield = k.card(enumItemType::Shield);
  UpgradeTemplate* magnet = k.card(enumItemType::Magnet);
  // One coin short of the 200 for level 2: the notice appears and the level stays. With exactly
  // 200 the purchase succeeds and leaves 0.
  ShopData::CoinsInHand = 199;
  shield->UpGradeNow();
  EXPECT_TRUE(k.screen->NoCoins->activeSelf());
  EXPECT_EQ(ShopData::ShieldLevel, 1);
  EXPECT_TRUE(k.events.empty());
  ShopData::CoinsInHand = 200;
  shield->UpGradeNow();
  EXPECT_EQ(ShopData::ShieldLevel, 2);
  EXPECT_EQ(ShopData::CoinsInHand, 0);
  // One purchase raises two events, first the kind bought and then Coin; the order is part of the
  // check.
  EXPECT_EQ(k.events, (std::vector<int>{int(enumItemType::Shield), int(enumItemType::Coin)}));
  EXPECT_EQ(Cards::pips(shield), std::make_pair(2, 2));
  EXPECT_EQ(shield->Price->text, "300");
  EXPECT_EQ(Cards::pips(magnet), std::make_pair(1, 3));
  EXPECT_EQ(k.popup->Message->text, "You have successfully upgraded the shield duration");
}

TEST(UpgradeCards, EachKindConfirmsWithItsText) {
  const struct {
    enumItemType kind;
    const char* text;
  } cases[] = {{enumItemType::Shield, "You have successfully upgraded the shield duration"},
               {enumItemType::Magnet, "You have successfully upgraded the magnet duration"},
               {enumItemType::Fly, "You have successfully upgraded the missile power"},
               {enumItemType::JumpBall, "You have successfully upgraded Super Jump Time"},
               {enumItemType::kart, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    Cards k;
    // A leftover text proves that kart, which has no message, overwrites it with an empty one.
    k.popup->Message->text = "old";
    UpgradeTemplate* card = k.card(c.kind, 1);
    EXPECT_EQ(card->LevelNo, 1);
    ShopData::CoinsInHand = 250;
    card->UpGradeNow();
    // All the kinds start at level 1, so the next level costs 200 and 250 - 200 leaves 50.
    EXPECT_EQ(ShopData::CoinsInHand, 50);
    EXPECT_TRUE(k.popup->Root->activeSelf());
    EXPECT_EQ(k.popup->Message->text, c.text);
    EXPECT_FALSE(k.popup->Sender);
  }
}

TEST(UpgradeCards, ACardWithoutAPriceSellsNothing) {
  Cards k;
  // Emptied before the card exists, because the card looks up its price when it is activated.
  k.wallet->UpGradeDetails.clear();
  UpgradeTemplate* card = k.card(enumItemType::Fly);
  EXPECT_EQ(Cards::pips(card), std::make_pair(0, 0));
  ShopData::CoinsInHand = 500;
  card->UpGradeNow();
  EXPECT_EQ(ShopData::FlyLevel, 1);
  EXPECT_EQ(ShopData::CoinsInHand, 500);
}

}  // namespace
