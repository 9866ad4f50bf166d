// The credits store of the boat scene: rows against counts, credits, status texts and colours,
// the sound of a press, the active skin and the boat's model at the next fresh start.
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "minigames/boat/PWLTRider.hpp"
#include "minigames/boat/PWLTShipSkin.hpp"
#include "minigames/boat/PWLTShopItem.hpp"
#include "minigames/boat/PWLTShopMenuItem.hpp"
#include "minigames/boat/PWLTStoreMenu.hpp"
#include "tests/minigames/boat/BoatFixture.hpp"

namespace {

// The tests press canvas objects by path, as a player would, and compare the row's texts and
// colours with the counts and active skin in the preferences, the credits and the boat's model.
// Each screen change is followed by a wait, because the next press needs the new screen in place.
// Purchases and skins take effect only when a game starts afresh, so several tests go through a
// crash, the store and then either Continue or Restart. The last two tests build their own app
// without the fixture.
constexpr const char* kDoubler = "Canvas/StoreMenu/Card/Rows/Row1";
constexpr const char* kClassic = "Canvas/StoreMenu/Card/Rows/Row2";
constexpr const char* kDuck = "Canvas/StoreMenu/Card/Rows/Row3";
constexpr const char* kTug = "Canvas/StoreMenu/Card/Rows/Row4";
constexpr const char* kAmphibious = "Canvas/StoreMenu/Card/Rows/Row5";

class BoatStore : public BoatScene {
 protected:
  void SetUp() override {
    load();
    h.stepFor(1.1);
  }
  void credits(int total) { Manager::SetTotalCredits(total); }
  // Reads the stored number by item id, so it checks what was saved and not what the item
  // component reports.
  int count(const char* id) { return engine::prefs(h.app()).getInt(id, 0); }
  PWLTShopMenuItem* row(const std::string& path) { return object(path)->getComponent<PWLTShopMenuItem>(); }
  std::string status(const std::string& path) { return text(path + "/StatusText"); }
  engine::Color statusColor(const std::string& path) {
    return object(path + "/StatusText")->getComponent<engine::Text>()->color;
  }
  void openStore() {
    press("Canvas/MainMenu/Store");
    h.stepFor(1.1);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(shown("Canvas/StoreMenu"));
  }
  // The name carries the "(Clone)" of an instantiated template; without a model it is empty.
  std::string model() { return boat().shipModel ? boat().shipModel->name() : ""; }
};

struct Press {
  const char* what;
  const char* row;
  int credits;
  int countBefore;
  int creditsAfter, countAfter;
  const char* sound;
  const char* statusAfter;
};

TEST_F(BoatStore, OnePressOnARow) {
  // The doubler costs 1000 (1500 leaves 500) and the tug 3500 (4000 leaves 500). Pressing a skin
  // that is already owned makes it active without a charge, even at 0 credits.
  const Press cases[] = {
      {"buy", kDoubler, 1500, 0, 500, 1, "ButtonPress", "OWNED"},
      {"press again when full", kDoubler, 1500, 1, 1500, 1, "ButtonPress", "OWNED"},
      {"too few credits", kDuck, 1999, 0, 1999, 0, "ButtonInvalid", "NOT ENOUGH CREDITS"},
      {"a full skin pressed", kDuck, 0, 1, 0, 1, "ButtonPress", "ACTIVE"},
      {"buy a skin", kTug, 4000, 0, 500, 1, "ButtonPress", "ACTIVE"},
  };
  openStore();
  for (const Press& c : cases) {
    SCOPED_TRACE(c.what);
    PWLTShopItem* item = row(c.row)->item.get();
    ASSERT_NE(item, nullptr);
    // The store stays open across the cases, so skin, count and credits are all set again before
    // each press. ACTIVE afterwards can then only come from this press.
    engine::prefs(h.app()).setString("ActiveSkin", "");
    item->Count(c.countBefore);
    credits(c.credits);
    // Drops the clip of the case before, so that lastEffect reports this press.
    effects().setClip(nullptr);
    press(c.row);
    EXPECT_EQ(Manager::TotalCredits(), c.creditsAfter);
    EXPECT_EQ(item->Count(), c.countAfter);
    EXPECT_EQ(lastEffect(), c.sound);
    EXPECT_EQ(status(c.row), c.statusAfter);
    EXPECT_EQ(text("Canvas/StoreMenu/CreditText"), std::to_string(c.creditsAfter));
  }
}

TEST_F(BoatStore, StatusTextsAndColours) {
  openStore();
  // Enough for the doubler at 1000 but not for the duck, so one refresh shows both kinds of row.
  credits(1200);
  // The credits were changed behind the open store, so the rows have to be told to redraw.
  object("Canvas/StoreMenu")->getComponent<PWLTStoreMenu>()->RefreshItemStatus();
  EXPECT_EQ(status(kDoubler), "PURCHASE");
  EXPECT_EQ(statusColor(kDoubler), PWLTShopMenuItem::greenText);
  EXPECT_EQ(object(std::string(kDoubler) + "/CostNumber")->getComponent<engine::Text>()->color, PWLTShopMenuItem::greyText);
  EXPECT_FALSE(shown(std::string(kDoubler) + "/DisabledOverlay"));
  EXPECT_EQ(text(std::string(kDoubler) + "/CostNumber"), "1000");

  EXPECT_EQ(status(kDuck), "NOT ENOUGH CREDITS");
  EXPECT_EQ(statusColor(kDuck), engine::Color::white());
  EXPECT_EQ(object(std::string(kDuck) + "/CostText")->getComponent<engine::Text>()->color, PWLTShopMenuItem::redText);
  EXPECT_TRUE(shown(std::string(kDuck) + "/DisabledOverlay"));

  EXPECT_EQ(status(kClassic), "PURCHASE") << "owned by default only once a game has started";
  press("Canvas/StoreMenu/Card/Exit");
  h.stepFor(1.1);
  // Starting a game is what grants the classic boat, so its row has to be looked at again from a
  // store opened after one.
  startGame();
  manager().GameOver();
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/Store");
  h.stepFor(1.1);
  EXPECT_EQ(status(kClassic), "OWNED");
  EXPECT_EQ(statusColor(kClassic), PWLTShopMenuItem::blueText);
  EXPECT_FALSE(shown(std::string(kClassic) + "/CostNumber"));
  EXPECT_FALSE(shown(std::string(kClassic) + "/CostText"));

  press("Canvas/StoreMenu/Card/Exit");
  h.stepFor(1.1);
  EXPECT_TRUE(shown("Canvas/RestartMenu")) << "back to the screen that opened the store";
}

TEST_F(BoatStore, AConsumableDoublerAppliesToTheNextFreshGameOnly) {
  // Exactly the price of one doubler, so the total is 0 after the purchase and the 1000 seen later
  // comes from the race alone.
  credits(1000);
  openStore();
  press(kDoubler);
  EXPECT_EQ(count("PWLTItemCreditDoubler"), 1);
  press("Canvas/StoreMenu/Card/Exit");
  h.stepFor(1.1);
  startGame();
  EXPECT_EQ(count("PWLTItemCreditDoubler"), 0) << "used up by the game";
  // The doubler is in force: 500 awarded counts as 1000.
  Manager::AwardCredits(500);
  EXPECT_EQ(Manager::CreditsThisRace(), 1000);

  // A crash with a continue, a purchase on the way, and the continued game: nothing applied again.
  boat().Crash();
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/Store");
  h.stepFor(1.1);
  EXPECT_EQ(Manager::TotalCredits(), 1000) << "opening the store banks the game's credits";
  // Bought between the crash and the continue, so a continued game that applied items again would
  // use this one up.
  press(kDoubler);
  EXPECT_EQ(count("PWLTItemCreditDoubler"), 1);
  press("Canvas/StoreMenu/Card/Exit");
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/ContinueButton");
  h.stepFor(1.4);
  ASSERT_EQ(Manager::CurrentState(), State::Playing);
  EXPECT_EQ(count("PWLTItemCreditDoubler"), 1);
}

TEST_F(BoatStore, ACountBelowTheMaximumShowsOwnedAndBuysAnother) {
  openStore();
  PWLTShopItem* item = row(kDoubler)->item.get();
  // With room for three, a count of 1 is owned but not full: the press buys another for 1000 and
  // leaves 1500 of the 2500. At the usual maximum the same press would buy nothing.
  item->maxInventoryCount = 3;
  item->Count(1);
  credits(2500);
  // Count and credits were set directly, so the row's text is out of date until this call.
  row(kDoubler)->UpdateStatus();
  EXPECT_EQ(status(kDoubler), "OWNED");
  EXPECT_FALSE(shown(std::string(kDoubler) + "/CostNumber"));
  press(kDoubler);
  EXPECT_EQ(item->Count(), 2);
  EXPECT_EQ(Manager::TotalCredits(), 1500);
  EXPECT_EQ(lastEffect(), "ButtonPress");
}

TEST_F(BoatStore, AnActivatedSkinShowsFromTheNextFreshStart) {
  EXPECT_EQ(model(), "ClassicBoat(Clone)");
  startGame();
  EXPECT_EQ(model(), "ClassicBoat(Clone)") << "no skin active: the boat keeps its model";
  boat().Crash();
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/Store");
  h.stepFor(1.1);
  // Gives the duck without a purchase, so the press that follows only activates it.
  engine::prefs(h.app()).setInt("PWLTItemBoatDuck", 1);
  press(kDuck);
  EXPECT_EQ(status(kDuck), "ACTIVE");
  EXPECT_EQ(engine::prefs(h.app()).getString("ActiveSkin"), "PWLTItemBoatDuck");
  press("Canvas/StoreMenu/Card/Exit");
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/ContinueButton");
  h.stepFor(1.4);
  // The skin is already active in the preferences here, yet the model changes only with the
  // Restart further down.
  EXPECT_EQ(model(), "ClassicBoat(Clone)") << "a continued game keeps the model";
  boat().isInvincible = false;
  boat().Crash();
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/Restart");
  h.stepFor(1.4);
  EXPECT_EQ(model(), "DuckBoat(Clone)");

  // The classic boat, owned by default, is the way back.
  boat().isInvincible = false;
  boat().continueamount = 0;
  boat().Crash();
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/Store");
  h.stepFor(1.1);
  press(kClassic);
  EXPECT_EQ(status(kClassic), "ACTIVE");
  // Activating one skin takes the mark off the other, which falls back to owned.
  EXPECT_EQ(status(kDuck), "OWNED");
  press("Canvas/StoreMenu/Card/Exit");
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/Restart");
  h.stepFor(1.4);
  EXPECT_EQ(model(), "ClassicBoat(Clone)");
}

// The amphibious car drives through the waves on wheels that turn with the steering.
TEST_F(BoatStore, TheAmphibiousCarsWheelsTurnWithTheSteering) {
  engine::prefs(h.app()).setInt("PWLTItemBoatAmphibious", 1);
  openStore();
  press(kAmphibious);
  EXPECT_EQ(engine::prefs(h.app()).getString("ActiveSkin"), "PWLTItemBoatAmphibious");
  press("Canvas/StoreMenu/Card/Exit");
  h.stepFor(1.1);
  startGame();
  ASSERT_EQ(model(), "AmphibiousCar(Clone)");
  auto* wheels = boat().shipModel->getComponent<SpaceCarWheels>();
  ASSERT_NE(wheels, nullptr);
  ASSERT_EQ(wheels->LeftWheels.size(), 2u);
  ASSERT_EQ(wheels->RightWheels.size(), 2u);
  // Keeps a crash from ending the game during the two half seconds of steering.
  boat().isInvincible = true;
  // Steering is now taken from aisteering, which the loop sets to full in one direction and then
  // the other.
  boat().aisteer = true;
  for (const float input : {1.0f, -1.0f}) {
    boat().aisteering = input;
    h.stepFor(0.5);
    const float turn = boat().Steer() * -3.0f;
    // With a turn of 0, wheels that never moved would pass the checks below.
    ASSERT_NE(turn, 0.0f);
    // Angles read back within [0, 360).
    auto off = [](float angle, float want) { return std::fabs(std::remainder(angle - want, 360.0f)); };
    // The two sides rest at opposite quarter turns, so the same turn is added to -90 here and to
    // +90 on the right. For a turn of 30 the left wheel should be at -60 and reads back as 300;
    // the difference of 360 has a remainder of 0, so the two count as equal.
    for (const auto& w : wheels->LeftWheels) EXPECT_LT(off(w->localEulerAngles().z, turn - 90.0f), 0.5f) << input;
    for (const auto& w : wheels->RightWheels) EXPECT_LT(off(w->localEulerAngles().z, turn + 90.0f), 0.5f) << input;
  }
}

TEST_F(BoatStore, EveryItemIdIsTheGamesOwn) {
  std::vector<std::string> ids;
  for (PWLTShopItem* item : engine::findObjectsOfType<PWLTShopItem>(true)) ids.push_back(item->itemID);
  EXPECT_EQ(ids.size(), 5u);
  // rfind from position 0 can match only at the very start, so 0 means that the id has the prefix.
  for (const std::string& id : ids) EXPECT_EQ(id.rfind("PWLTItem", 0), 0u) << id;
}

TEST(BoatStoreRow, ARowWithoutAnItemLogsShowsItsOverlayAndRefusesPresses) {
  engine::testing::HeadlessApp h;
  // No scene is loaded here, so the test brings its own player with the two clips a press can ask
  // for.
  engine::Object::create("Sound")->addComponent<PWLTSoundManager>()->sounds = {
      engine::AudioClip::tone("ButtonInvalid", 200, 0.1f), engine::AudioClip::tone("ButtonPress", 400, 0.1f)};
  engine::LogCapture log;
  // A row as the scene makes one, but without an item template.
  engine::Object* rowObject = engine::Object::create("EmptyRow");
  engine::Object::create("StatusText", rowObject)->addComponent<engine::Text>();
  engine::Object* emptyOverlay = engine::Object::create("DisabledOverlay", rowObject);
  // Starts hidden, so finding it active later shows that the row switched it on.
  emptyOverlay->setActive(false);
  // Added after the children, because the row looks for its item and shows the overlay during this
  // call: both checks follow without a step.
  auto* empty = rowObject->addComponent<PWLTShopMenuItem>();
  EXPECT_TRUE(log.contains("carries no store item"));
  EXPECT_TRUE(emptyOverlay->activeSelf());
  empty->OnPressed();
  EXPECT_EQ(PWLTSoundManager::soundMan->sfxAudio->clip()->name(), "ButtonInvalid");
}

TEST(BoatStoreItems, TwoItemsWithOneIdAreReportedAndTheGameRunsOn) {
  engine::testing::HeadlessApp h;
  engine::installUiServices(h.app());
  // The usual scene plus one more item that takes the duck's id. The id is assigned only after the
  // component has been added, so the comparison of ids has to come later than that.
  h.scenes().registerScene("Twins", 0, [] {
    scenes::buildBrontilwade();
    engine::Object::create("Twin")->addComponent<PWLTShopItem>()->itemID = "PWLTItemBoatDuck";
  });
  engine::LogCapture log;
  h.scenes().loadScene("Twins");
  h.step();
  // One pair gives one message, not one from each of the two items.
  EXPECT_EQ(log.count("Two Shop Items Have the ID PWLTItemBoatDuck. Please make sure all items have a unique ID string"), 1u);
  EXPECT_EQ(Manager::CurrentState(), State::InMenus);
}

}  // namespace
