// The gift box: the tap, the prize, the double-ups through the rewarded video, the offer
// pattern, the box looks, and the run and egg prizes of EnableDisableObjecs. Draws come from
// the app's seeded random source: each case picks a seed that gives the draw it wants.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Text.hpp"
#include "menus/AddRandomTexture.hpp"
#include "menus/EnableDisableObjecs.hpp"
#include "menus/GiftManager.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "tests/support/FakeAdService.hpp"

using engine::Object;
using engine::testing::FakeAdService;

namespace {

// The picture starts hidden, so seeing it active later proves that the prize code showed it. The
// text sits on a child named "Text", which the blink test looks up by that name.
Object* withText(const char* name, Object* parent) {
  Object* o = Object::create(name, parent);
  o->setActive(false);
  Object::create("Text", o)->addComponent<engine::Text>();
  return o;
}
// Passing true includes inactive children. That is needed because the label is switched off for a
// moment after each double-up, just when its text is checked.
std::string textOf(const engine::Handle<Object>& o) { return o->getComponentInChildren<engine::Text>(true)->text; }

// A seed whose draws from the app's random source satisfy `wanted`.
std::uint64_t seedFor(const std::function<bool(engine::Random&)>& wanted) {
  // The search has no upper end, so a condition that no seed can meet would hang the test. Every
  // try starts a new generator, so draws made by a rejected seed do not matter.
  for (std::uint64_t seed = 1;; ++seed) {
    engine::Random r(seed);
    if (wanted(r)) return seed;
  }
}
// The condition must make the same draws, with the same ranges and in the same order, as the code
// under test. Call this right before that code runs: any draw in between shifts the sequence. The
// upper bound is exclusive, so range(0, 11) gives 0 to 10.
void reseed(const std::function<bool(engine::Random&)>& wanted) { screens::random().reseed(seedFor(wanted)); }

// The amounts are static and survive from one case to the next. Clearing them lets the tests
// compare with exact totals; the stored prefs are not touched.
void emptyWallet() {
  ShopData::CoinsInHand = 0;
  for (auto* a : {&ShopData::MagnetInHjand, &ShopData::KartInHand, &ShopData::SupperPowerInHand, &ShopData::JetInHand,
                  &ShopData::JumpShoueInHand})
    *a = 0;
}

struct Box {
  engine::testing::HeadlessApp h;
  FakeAdService* ads = FakeAdService::create();
  GiftManager* gift = nullptr;

  Box() {
    emptyWallet();
    Object* box = Object::create("GiftBox");
    auto c = std::make_shared<engine::AnimatorController>();
    c->addParameter({"Tap", engine::AnimatorParameterType::Trigger});
    c->addState({.name = "Closed", .length = 1, .loop = true});
    // The box is opened by the clip and not by the tap itself: Tap leads from Closed to Opening,
    // and the event at 0.5 calls BoxOPen. A test of the tap must therefore let frames pass before
    // the prize appears.
    c->addState({.name = "Opening", .length = 0.5f, .events = {{0.5f, "BoxOPen"}}});
    c->addTransition({.from = "Closed", .to = "Opening", .conditions = {{"Tap"}}});
    box->addComponent<engine::Animator>()->setController(c);
    gift = box->addComponent<GiftManager>();
    gift->CoinBagl = withText("CoinBag", box);
    gift->Magnet = withText("Magnet", box);
    gift->Kart = withText("Kart", box);
    gift->SuperPower = withText("SuperPower", box);
    gift->Rocket = withText("Rocket", box);
    gift->JumpShoue = withText("JumpShoue", box);
    gift->TapToStart = Object::create("TapToStart", box);
    gift->TapToStart->setActive(false);
    gift->DoubleUPButon = Object::create("DoubleUp", box);
    gift->DoubleUPButon->setActive(false);
    // Lets the start-up code run, which shows TapToStart although it was hidden above.
    h.step();
  }
  // Press and release each get their own frame, so the change of the button is seen as a tap.
  void tap() {
    engine::Input::feedMouse(100, 100, true);
    h.step();
    engine::Input::feedMouse(100, 100, false);
    h.step();
  }
  // The button has to vanish at the click, before the video is answered, so one offer cannot be
  // used twice. A failed ASSERT leaves only this helper, and the calling test goes on.
  void doubleUp() {
    ASSERT_TRUE(gift->DoubleUPButon->activeSelf());
    gift->DoubleUPBUttonClick();
    EXPECT_FALSE(gift->DoubleUPButon->activeSelf());
    ASSERT_TRUE(ads->waiting());
    EXPECT_EQ(ads->requests.back().method, "QuorzelShowVideoAdIncentive");
    ads->answer(false);  // a skipped video doubles all the same
  }
};

TEST(GiftBox, TheTapOpensTheBoxOnceAndFiftyCoinsDoubleThreeTimesToFourHundred) {
  Box b;
  EXPECT_TRUE(b.gift->TapToStart->activeSelf());
  // Prize 0 (50 coins), and the two later offers both made.
  reseed([](engine::Random& r) { return r.range(0, 11) == 0 && r.range(0, 2) == 1 && r.range(0, 2) == 1; });
  b.tap();
  EXPECT_TRUE(b.gift->TapClicked);
  EXPECT_FALSE(b.gift->TapToStart->activeSelf());
  // The number of frames until the event is left open, with a limit of 100 so that a box that
  // stays shut fails rather than hangs.
  ASSERT_TRUE(b.h.stepUntil([&] { return b.gift->CoinBagl->activeSelf(); }, 100)) << "the clip's event opens it";
  EXPECT_EQ(textOf(b.gift->CoinBagl), "50 Coins");
  EXPECT_EQ(ShopData::CoinsInHand, 50);
  b.tap();
  b.h.steps(40);
  EXPECT_EQ(ShopData::CoinsInHand, 50) << "a second tap does nothing";
  // Doubling adds coins without raising the wallet event. The address of the local flag serves as
  // the listener's key, so it has to be removed before the flag goes out of scope.
  bool heard = false;
  ShopData::OnFinishUpgrade.add(&heard, [&](enumItemType) { heard = true; });
  // Each round doubles the whole prize: 50 becomes 100, 200 and then 400. The balance ends at 400
  // because only the difference is added each time.
  for (const char* text : {"100 Coins", "200 Coins", "400 Coins"}) {
    SCOPED_TRACE(text);
    b.doubleUp();
    EXPECT_EQ(textOf(b.gift->CoinBagl), text);
    // The label goes dark at the moment of the doubling and is back within 0.12 seconds.
    Object* label = b.gift->CoinBagl->findChild("Text");
    EXPECT_FALSE(label->activeSelf()) << "blinks";
    b.h.stepFor(0.12);
    EXPECT_TRUE(label->activeSelf());
  }
  ShopData::OnFinishUpgrade.remove(&heard);
  EXPECT_FALSE(heard);
  EXPECT_EQ(ShopData::CoinsInHand, 400);
  EXPECT_EQ(engine::prefs().getInt("CoinsInHand", -1), 400);
  EXPECT_FALSE(b.gift->DoubleUPButon->activeSelf()) << "never a fourth time";
  // Opening the box brings the count to 2 and the first two double-ups to 3 and 4. The third
  // leaves it at 4, where offers end.
  EXPECT_EQ(b.gift->SpawnedTime, 4);
}

TEST(GiftBox, AnItemDoubledOnceShowsPlusTwo) {
  // Each row ties a draw to the amount it raises, the pref key it is stored under and, through a
  // pointer to member, the picture it shows.
  const struct {
    int id;
    std::int32_t* amount;
    const char* key;
    engine::Handle<Object> GiftManager::*picture;
  } cases[] = {{6, &ShopData::MagnetInHjand, "MagnetInHjand", &GiftManager::Magnet},
               {7, &ShopData::KartInHand, "KartInHand", &GiftManager::Kart},
               {8, &ShopData::SupperPowerInHand, "SupperPowerInHand", &GiftManager::SuperPower},
               {9, &ShopData::JetInHand, "JetInHand", &GiftManager::Rocket},
               {10, &ShopData::JumpShoueInHand, "JumpShoueInHand", &GiftManager::JumpShoue}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Box b;
    // Only the prize draw is fixed. The draw after the double-up may go either way, since this
    // test stops before the next offer.
    reseed([&](engine::Random& r) { return r.range(0, 11) == c.id; });
    // Called directly, which skips the tap and the animation.
    b.gift->BoxOPen();
    EXPECT_EQ(textOf(b.gift->*c.picture), "+ 1");
    EXPECT_EQ(*c.amount, 1);
    b.doubleUp();
    EXPECT_EQ(textOf(b.gift->*c.picture), "+ 2");
    EXPECT_EQ(*c.amount, 2);
    EXPECT_EQ(engine::prefs().getInt(c.key, -1), 2);
  }
}

TEST(GiftBox, TheDoubleUpIsOfferedFirstThenAtEvenChanceTwice) {
  // The first offer uses no draw, and the next two are made when their draw is 1. The pair {1, 1}
  // is missing here because the test of the three double-ups already covers it.
  const struct {
    int second, third;  // the two draws after the first and second double-up
  } cases[] = {{0, 0}, {0, 1}, {1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.second << c.third);
    Box b;
    reseed([&](engine::Random& r) { return r.range(0, 11) == 3 && r.range(0, 2) == c.second && r.range(0, 2) == c.third; });
    b.gift->BoxOPen();
    EXPECT_EQ(b.gift->SpawnedTime, 2);
    b.doubleUp();
    EXPECT_EQ(b.gift->SpawnedTime, 3);
    EXPECT_EQ(b.gift->DoubleUPButon->activeSelf(), c.second == 1);
    if (c.second == 1) {
      b.doubleUp();
      EXPECT_EQ(b.gift->DoubleUPButon->activeSelf(), c.third == 1);
    } else {
      // Without a second offer there is no button to press, so the third chance is asked for
      // directly. For {0, 1} the count is 3 with the button hidden, then the draw of 1 shows it
      // and the count becomes 4.
      b.gift->UpdateDoubleValue();  // the third chance, called on its own
      EXPECT_EQ(b.gift->DoubleUPButon->activeSelf(), c.third == 1);
    }
    EXPECT_EQ(b.gift->SpawnedTime, 4);
    // The button is hidden by hand first, so a further offer would be noticed. At a count of 4 the
    // call changes nothing.
    b.gift->DoubleUPButon->setActive(false);
    b.gift->UpdateDoubleValue();
    EXPECT_FALSE(b.gift->DoubleUPButon->activeSelf());
    EXPECT_EQ(b.gift->SpawnedTime, 4);
  }
}

TEST(GiftBox, TheBoxTakesTheChosenLookUnlessItHasNoSuchLook) {
  engine::testing::HeadlessApp h;
  auto look = [](const char* name) {
    auto t = std::make_shared<engine::Texture>(2, 2);
    t->name = name;
    return t;
  };
  // The textures are shared, so the picker and the box hold the same objects and the checks can
  // compare pointers.
  const std::vector<std::shared_ptr<engine::Texture>> looks = {look("A"), look("B"), look("C")};
  for (int seedDraw = 0; seedDraw < 3; ++seedDraw) {
    // The seed is set before the picker exists, because its start-up makes the draw during the
    // step below.
    reseed([&](engine::Random& r) { return r.range(0, 3) == seedDraw; });
    Object* picker = Object::create("Picker");
    auto* pick = picker->addComponent<AddRandomTexture>();
    pick->textures = looks;
    Object* part = engine::createPrimitive(engine::PrimitiveType::Cube);
    pick->rs = {part->getComponent<engine::MeshRenderer>()};
    Object* box = Object::create("Box");
    auto* gift = box->addComponent<GiftManager>();
    Object* lid = engine::createPrimitive(engine::PrimitiveType::Cube);
    gift->rs = {lid->getComponent<engine::MeshRenderer>()};
    gift->texture = {looks[0], looks[1]};  // the box has only two looks
    h.step();
    // The chosen index is static, which is how the box learns of it without a link to the picker.
    EXPECT_EQ(AddRandomTexture::TextureIndx, seedDraw);
    EXPECT_EQ(part->getComponent<engine::MeshRenderer>()->material()->mainTexture, looks[size_t(seedDraw)]);
    const auto lidLook = lid->getComponent<engine::MeshRenderer>()->material()->mainTexture;
    // Draw 2 has no entry in the box's list of two. The new cube has no texture of its own, so it
    // must still have none, and the looks of earlier rounds must not show up on it.
    EXPECT_EQ(lidLook, seedDraw < 2 ? looks[size_t(seedDraw)] : nullptr) << "a missing look leaves it as it is";
  }
}

// The gift screen's own prizes.
struct Prizes {
  engine::testing::HeadlessApp h;
  EnableDisableObjecs* e = nullptr;
  Object* root = nullptr;

  // The root stays inactive until the test has chosen its seed, because activating it draws the
  // prize at once; the checks follow without a step.
  explicit Prizes(bool egg) {
    emptyWallet();
    root = Object::create("GiftRoot");
    root->setActive(false);
    e = Object::create("Prizes", root)->addComponent<EnableDisableObjecs>();
    e->isEggGift = egg;
    e->giftbox = Object::create("Box", root);
    e->Paritcal = Object::create("Paritcal", root);
    e->Paritcal->setActive(false);
    e->BackButton = Object::create("Back", root);
    e->BackButton->setActive(false);
    e->CoinBag = withText("CoinBag", root);
    e->Magnet = withText("Magnet", root);
    e->Kart = withText("Kart", root);
    e->Shield = withText("Shield", root);
    e->Rocket = withText("Rocket", root);
    e->JumpShoue = withText("JumpShoue", root);
    Object* on = Object::create("On", root);
    on->setActive(false);
    Object* off = Object::create("Off", root);
    // The second entry is an empty handle on purpose: the list must be worked through in spite of
    // it.
    e->EnableObject = {on, engine::Handle<Object>()};
    e->DisableoBjects = {off};
  }
};

TEST(GiftBox, TheRunPrizePaysCoinsOnlyWithoutAGiftTaken) {
  {
    Prizes p(false);
    // With no egg there is one draw out of six, and 4 stands for 400 coins.
    reseed([](engine::Random& r) { return r.range(0, 6) == 4; });
    p.root->setActive(true);  // no runner: no gift taken
    EXPECT_TRUE(p.root->findChild("On")->activeSelf());
    EXPECT_FALSE(p.root->findChild("Off")->activeSelf());
    EXPECT_FALSE(p.e->giftbox->activeSelf());
    EXPECT_TRUE(p.e->BackButton->activeSelf());
    EXPECT_TRUE(p.e->Paritcal->activeSelf());
    EXPECT_EQ(textOf(p.e->CoinBag), "400 Coins");
    EXPECT_EQ(ShopData::CoinsInHand, 400);
    EXPECT_EQ(engine::prefs().getInt("CoinsInHand", -1), 400);
  }
  {
    Prizes p(false);
    Object* runner = Object::create("Runner");
    // The runner stays inactive, so the component only serves to carry GiftCount, and Instance is
    // set by hand.
    runner->setActive(false);
    auto* mc = runner->addComponent<MyCharacter>();
    MyCharacter::Instance = mc;
    mc->GiftCount = 2;
    p.root->setActive(true);
    EXPECT_TRUE(p.e->giftbox->activeSelf()) << "the box pays the gifts taken";
    EXPECT_EQ(ShopData::CoinsInHand, 0);
    EXPECT_FALSE(p.e->BackButton->activeSelf());
    // Instance is static and would outlast this block's app. Clearing it lets later tests start
    // with no runner.
    MyCharacter::Instance = nullptr;
  }
}

// The egg multiplies the drawn prize by the count: draw 5 with count 2 pays 100 coins, draw 7 with
// count 2 gives "+ 2". Draw 0 is worth 10 coins here, while in the gift box it is worth 50.
TEST(GiftBox, TheEggPrizeDrawsAPrizeAndACount) {
  const struct {
    int draw, count;
    std::int32_t* amount;
    engine::Handle<Object> EnableDisableObjecs::*picture;
    const char* text;
    int gain;
  } cases[] = {{0, 1, &ShopData::CoinsInHand, &EnableDisableObjecs::CoinBag, "10 Coins", 10},
               {5, 2, &ShopData::CoinsInHand, &EnableDisableObjecs::CoinBag, "100 Coins", 100},
               {6, 1, &ShopData::MagnetInHjand, &EnableDisableObjecs::Magnet, "+ 1", 1},
               {7, 2, &ShopData::KartInHand, &EnableDisableObjecs::Kart, "+ 2", 2},
               {8, 2, &ShopData::SupperPowerInHand, &EnableDisableObjecs::Shield, "+ 2", 2},
               {9, 1, &ShopData::JetInHand, &EnableDisableObjecs::Rocket, "+ 1", 1},
               {10, 2, &ShopData::JumpShoueInHand, &EnableDisableObjecs::JumpShoue, "+ 2", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    Prizes p(true);
    // The prize is drawn first and the count second; range(1, 3) gives 1 or 2.
    reseed([&](engine::Random& r) { return r.range(0, 11) == c.draw && r.range(1, 3) == c.count; });
    p.root->setActive(true);
    EXPECT_FALSE(p.e->giftbox->activeSelf());
    // Unlike the run prize, the egg prize leaves the back button hidden.
    EXPECT_FALSE(p.e->BackButton->activeSelf());
    EXPECT_TRUE((p.e->*c.picture)->activeSelf());
    EXPECT_EQ(textOf(p.e->*c.picture), c.text);
    // The gain can be compared with the whole amount because the fixture emptied the wallet.
    EXPECT_EQ(*c.amount, c.gain);
  }
}

}  // namespace
