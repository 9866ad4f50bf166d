// The end-of-run screens, the pause screen, the offer and confirmation popups and the small
// menu widgets, each on objects made by hand in a headless app (no network: reachability off).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/BackButton.hpp"
#include "menus/CharacterSelectionPopup.hpp"
#include "menus/CountDownPlayAgain.hpp"
#include "menus/GameMode.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/UIGameOver.hpp"
#include "menus/UIGameOverWin.hpp"
#include "menus/UIPauseMenue.hpp"
#include "menus/UnLock.hpp"
#include "runner/AudioManager.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "tests/support/FakeAdService.hpp"

namespace {

using engine::Object;
using engine::testing::FakeAdService;

engine::Text* label(const char* name, Object* parent) { return Object::create(name, parent)->addComponent<engine::Text>(); }

// A run scene's leftovers: wallet, sound, the track builder's level, and the scenes to load.
struct Scene : ::testing::Test {
  engine::testing::HeadlessApp h;
  FakeAdService* ads = nullptr;
  LevelManager* track = nullptr;

  // Leaves an app with a wallet, sound and a level to read, and no ad service. Tests that need ads
  // call withAds() themselves.
  void SetUp() override {
    engine::Reachability::setOverride(false);
    for (const char* name : {"Game", "MainMenue"})
      h.app().scenes().registerScene(name, h.app().scenes().sceneCountInBuildSettings(), [] {});
    Object* sound = Object::create("SoundManager");
    sound->addComponent<AudioManager>();
    for (int i = 0; i < 3; ++i) sound->addComponent<engine::AudioSource>()->playOnAwake = false;
    Object::create("ShopData")->addComponent<ShopData>();
    Object* builder = Object::create("Track");
    // The builder's object stays off, so LevelManager does not run. That is why Instance is set by
    // hand and tests write CurrentLevelNo directly.
    builder->setActive(false);
    track = builder->addComponent<LevelManager>();
    LevelManager::Instance = track;
    h.step();
    // These are static and keep their values from one test to the next.
    MyCharacter::MetersRun = 0;
    MyCharacter::Coins = 0;
  }
  // The reachability override and the time scale are global. Some tests end with time stopped at
  // 0, which would freeze whatever runs after them.
  void TearDown() override {
    engine::Reachability::setOverride(std::nullopt);
    engine::Time::setTimeScale(1);
  }
  void withAds() { ads = FakeAdService::create(); }
  std::string scene() { return h.app().scenes().activeScene().name; }
  // The fallback of -99 stands for "nothing stored" in the expectations, which keeps it apart from
  // a stored 0.
  int pref(const char* key, int fallback = -99) { return engine::prefs().getInt(key, fallback); }

  // An offer popup with three offers (ids 0, 1, 2 at 0, 100 and 200 coins).
  CharacterSelectionPopup* offers(const char* name, bool karts) {
    Object* o = Object::create(name);
    auto* popup = o->addComponent<CharacterSelectionPopup>();
    popup->isKartOffer = karts;
    for (int id : {0, 1, 2}) {
      clsPopPu p;
      p.ID = id;
      p.Coins = 100 * id;
      p.Name = "offer" + std::to_string(id);
      // The two values differ from each other and from the id, so swapped fields would show: offer
      // 1 has Amor 3 and Jump 4.
      p.Amor = id + 2;
      p.Jump = id + 3;
      popup->PoPup.push_back(p);
    }
    popup->CatName = label("CatName", o);
    popup->Price = label("Price", o);
    popup->PopUpRoot = Object::create("PopUpRoot", o);
    popup->PopUpRoot->setActive(false);
    // The clip's name is what the purchase test looks for among the sounds played.
    popup->BuySound.Clip = engine::AudioClip::create("buy", 4410);
    return popup;
  }
  // Instance is looked up by code that has no reference to this popup. The tests run a frame after
  // this call before they rely on it.
  PurchaseConformation* confirmation() {
    Object* o = Object::create("PurchaseConformation");
    auto* c = o->addComponent<PurchaseConformation>();
    c->Message = label("Message", o);
    c->Root = Object::create("Root", o);
    c->Root->setActive(false);
    return c;
  }
  // Returned switched off, so that the caller can set the run's figures and wire popups first. The
  // screen does its counting when it is enabled.
  UIGameOver* gameOver() {
    Object* root = Object::create("GameOver");
    root->setActive(false);
    auto* over = root->addComponent<UIGameOver>();
    over->log = QuorzelLevelLogs::defaultTemplate();
    over->CurrentScore = label("Score", root);
    over->BestScore = label("Best", root);
    over->TotalCoins = label("Total", root);
    over->CoinsEarn = label("Earned", root);
    return over;
  }
  UIGameOverWin* gameWon() {
    Object* root = Object::create("GameOverWin");
    root->setActive(false);
    auto* won = root->addComponent<UIGameOverWin>();
    won->LevelNo = label("LevelNo", root);
    won->nextLevel = Object::create("Next", root);
    // These three parts belong to the last level. They start off, so a test can see them switched
    // on, while the next button and the gate start on and must be switched off.
    for (engine::Handle<Object>* o : {&won->CommingSoonButton, &won->winMessage, &won->LastLvelBackGround}) {
      *o = Object::create("LastLevelPart", root);
      (*o)->setActive(false);
    }
    won->LastLevelGatRoot = Object::create("Gate", root);
    won->DisableWithDealy = Object::create("Flash", root);
    return won;
  }
};

// ---- game over ----

TEST_F(Scene, GameOverCountsKeepsTheBestScoreAndLogsTheRun) {
  struct Case {
    float metres;
    int storedBest;  // -1: none stored
    int bestAfter;  // -99: none stored
    const char* shown;
  };
  // Metres are cut and not rounded: 123.7 gives 123 and 95.2 gives 95. A run of 0.9 gives 0, which
  // does not beat the missing record, so nothing is stored. Equalling the record of 80 leaves it
  // as it is.
  const Case cases[] = {{123.7f, -1, 123, "123"}, {0.9f, -1, -99, "0"}, {80, 80, 80, "80"}, {95.2f, 80, 95, "95"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metres);
    // All cases share the fixture's one app, so the prefs of the case before must be wiped.
    engine::prefs().deleteAll();
    if (c.storedBest >= 0) engine::prefs().setInt("HigherScore", c.storedBest);
    MyCharacter::MetersRun = c.metres;
    MyCharacter::Coins = 7;
    UIGameOver* over = gameOver();
    over->obj().setActive(true);
    EXPECT_EQ(pref("GameStarted"), 2) << "read with 1 for a fresh store";
    EXPECT_EQ(pref("HigherScore"), c.bestAfter);
    EXPECT_EQ(over->BestScore->text, c.shown);
    EXPECT_EQ(over->CoinsEarn->text, "7");
    EXPECT_EQ(over->TotalCoins->text, std::to_string(ShopData::CoinsInHand));
    ASSERT_NE(engine::find("LevelLog"), nullptr) << "made from the template";
    over->obj().setActive(false);
    // Each enabling of the screen counts as another game, so the counter goes from 2 to 3.
    over->obj().setActive(true);
    EXPECT_EQ(pref("GameStarted"), 3);
    engine::destroyImmediate(&over->obj());
  }
}

TEST_F(Scene, TheCountdownAsksForOneAdHoweverLateTheAnswerAndNeverShowsMinusZero) {
  withAds();
  UIGameOver* over = gameOver();
  Object* badge = Object::create("CountDown", &over->obj());
  auto* count = badge->addComponent<CountDownPlayAgain>();
  count->text = label("Seconds", badge);
  count->myUIGameOver = &over->obj();
  over->obj().setActive(true);
  h.step();
  EXPECT_EQ(count->text->text, "10");
  // With the frame above, a little over 9.9 of the 10 seconds are gone, so no ad may have been
  // asked for yet.
  h.stepFor(9.9);
  EXPECT_TRUE(ads->requests.empty());
  // The count runs on below zero while the ad is unanswered, to about -4.9, which is shown as -5.
  // There must still be a single request.
  h.stepFor(5);
  ASSERT_EQ(ads->requests.size(), 1u) << "fires once";
  EXPECT_EQ(ads->requests[0].sender.get(), &over->obj());
  EXPECT_TRUE(over->restartGame);
  EXPECT_EQ(count->text->text.find("-0"), std::string::npos);
  EXPECT_EQ(count->text->text, "-5");
  // A refused ad restarts the game all the same, and the scene changes only after the answer.
  ads->answer(false);
  h.step();
  EXPECT_EQ(scene(), "Game");
}

TEST(CountDown, TheTextRoundsHalvesToEven) {
  // Ties go to the even neighbour: 9.5 gives 10 but 8.5 gives 8, where rounding halves away from
  // zero would give 9. Values from -0.5 up to zero must read "0", without a minus sign.
  const std::map<float, std::string> cases = {{9.5f, "10"}, {8.5f, "8"}, {1.5f, "2"},  {0.5f, "0"},
                                              {0.3f, "0"},  {-0.3f, "0"}, {-0.5f, "0"}, {-1.5f, "-2"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CountDownPlayAgain::secondsText(seconds), text) << seconds;
}

TEST_F(Scene, OnTheLevelWonScreenTheCountdownGoesToTheNextLevel) {
  UIGameOverWin* won = gameWon();
  auto* count = won->obj().addComponent<CountDownPlayAgain>();
  count->myUIGameOver = &won->obj();
  // Starts at 1 so that the change to level mode can be seen. It must still be 1 just before the
  // countdown ends.
  engine::prefs().setInt("IsInfinity", 1);
  won->obj().setActive(true);
  EXPECT_TRUE(won->DisableWithDealy->activeSelf());
  h.stepFor(0.05);
  EXPECT_FALSE(won->DisableWithDealy->activeSelf()) << "hidden a moment later";
  // This brings the total to 9.9 seconds, still short of the countdown's 10.
  h.stepFor(9.85);
  EXPECT_EQ(pref("IsInfinity"), 1);
  h.stepUntil([&] { return scene() == "Game"; }, 30);
  EXPECT_EQ(scene(), "Game");
  EXPECT_EQ(pref("IsInfinity"), 0) << "the next level, in level mode";
}

TEST_F(Scene, TheLevelWonScreenStoresTheNextLevelUnderTheCitysKey) {
  // City 5 has no key of its own. The null pointer marks it, and the checks below expect nothing
  // to be stored for it.
  const std::map<int, const char*> keys = {
      {0, "CurrentLevelNo"}, {1, "CurrentLevelNo-C"}, {2, "CurrentLevelNo-I"}, {-1, "CurrentLevelNo-M"}, {5, nullptr}};
  // The expectations follow kLastLevel, so this list must contain that value for the last-level
  // branch to be covered.
  for (int level : {3, 59}) {
    for (const auto& [city, key] : keys) {
      SCOPED_TRACE("city " + std::to_string(city) + " level " + std::to_string(level));
      engine::prefs().deleteAll();
      engine::prefs().setInt("CityID", city);
      track->CurrentLevelNo = level;
      UIGameOverWin* won = gameWon();
      won->obj().setActive(true);
      // All four keys are read each time. The city's own key holds the level plus one, for example
      // 4 after level 3, and the others must still be unset, which catches a store under the wrong
      // city.
      for (const char* k : {"CurrentLevelNo", "CurrentLevelNo-C", "CurrentLevelNo-I", "CurrentLevelNo-M"})
        EXPECT_EQ(pref(k), key && std::string(k) == key ? level + 1 : -99) << k;
      EXPECT_EQ(won->LevelNo->text, std::to_string(level + 1));
      const bool last = level == UIGameOverWin::kLastLevel;
      EXPECT_EQ(won->nextLevel->activeSelf(), !last);
      EXPECT_EQ(won->LastLevelGatRoot->activeSelf(), !last);
      EXPECT_EQ(won->CommingSoonButton->activeSelf(), last);
      EXPECT_EQ(won->winMessage->activeSelf(), last);
      // Enabling the screen has already stored the next level. The reset to 0 makes the second
      // store, done by Next(), visible.
      if (key) engine::prefs().setInt(key, 0);
      won->Next();  // no ad service: at once
      if (key) EXPECT_EQ(pref(key), level + 1) << "stored again";
      EXPECT_EQ(pref("IsInfinity"), 0);
      // Removed at once, so the next round does not run beside a finished screen.
      engine::destroyImmediate(&won->obj());
    }
  }
  // The step waits until the loop is over, so that no load of Game can interrupt the rounds that
  // still use track.
  h.step();
  EXPECT_EQ(scene(), "Game") << "other city ids still go on";
}

TEST_F(Scene, WithNoAffordableOfferNeitherPopupShows) {
  ShopData::CoinsInHand = 100;  // the cheapest offer not owned costs 100
  UIGameOver* over = gameOver();
  over->CharactersS = offers("Characters", false);
  over->CarS = offers("Karts", true);
  over->obj().setActive(true);
  EXPECT_FALSE(over->CharactersS->PopUpRoot->activeSelf());
  EXPECT_FALSE(over->CarS->PopUpRoot->activeSelf());
  // One coin above the price, because an offer must cost strictly less than the wallet holds.
  ShopData::CoinsInHand = 101;
  over->obj().setActive(false);
  over->obj().setActive(true);
  // Two booleans that differ mean that one popup is on and the other off. Which of them shows is
  // left open.
  EXPECT_NE(over->CharactersS->PopUpRoot->activeSelf(), over->CarS->PopUpRoot->activeSelf()) << "exactly one shows";
  // The wallet is static and TearDown does not reset it, so a test that fills it has to empty it
  // again.
  ShopData::CoinsInHand = 0;
}

// ---- pause ----

TEST_F(Scene, PauseResumeAndPauseToTheMenuWithoutAnAdService) {
  Object* root = Object::create("PauseRoot");
  root->setActive(false);
  auto* pause = root->addComponent<UIPauseMenue>();
  pause->Mute = Object::create("Mute", root);
  pause->UnMute = Object::create("UnMute", root);
  // Stops time as a paused game would, so that Resume() has something to undo.
  engine::Time::setTimeScale(0);
  root->setActive(true);
  EXPECT_TRUE(pause->Mute->activeSelf());
  EXPECT_FALSE(pause->UnMute->activeSelf());
  pause->MuteSound();
  // In both prefs 1 means muted and 0 means audible.
  EXPECT_EQ(pref("playSound"), 1);
  EXPECT_EQ(pref("playFx"), 1);
  pause->Resume();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  engine::Time::setTimeScale(0);
  // The buttons are set when the screen is enabled, so opening it again shows the stored mute
  // state.
  root->setActive(true);
  EXPECT_FALSE(pause->Mute->activeSelf()) << "the music is muted";
  EXPECT_TRUE(pause->UnMute->activeSelf());
  pause->UnMuteSound();
  EXPECT_EQ(pref("playSound"), 0);
  EXPECT_EQ(pref("playFx"), 0);
  pause->MainMenue();
  // Checked before the step: time must run again by the time the menu loads, or the menu would
  // start frozen.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  h.step();
  EXPECT_EQ(scene(), "MainMenue");
}

// ---- offers and the confirmation ----

TEST_F(Scene, OffersAreTheOnesNotOwnedAndStrictlyCheaper) {
  CharacterSelectionPopup* cats = offers("Characters", false);
  CharacterSelectionPopup* karts = offers("Karts", true);
  // Joins the ids in list order, so "12" reads as offers 1 and 2 and not as twelve.
  auto ids = [](const CharacterSelectionPopup* p) {
    std::string out;
    for (const clsPopPu* o : p->eligible()) out += std::to_string(o->ID);
    return out;
  };
  ShopData::CoinsInHand = 200;
  EXPECT_EQ(ids(cats), "1") << "200 is not below 200; id 0 is owned";
  ShopData::CoinsInHand = 201;
  EXPECT_EQ(ids(cats), "12");
  EXPECT_EQ(ids(karts), "12");
  // Ownership of a character takes offer 1 from the cats but leaves it among the karts.
  engine::prefs().setInt("isPurchad1", 1);
  EXPECT_EQ(ids(cats), "2");
  EXPECT_EQ(ids(karts), "12") << "karts go by their own key";
  engine::prefs().setInt("Kart-2", 1);
  EXPECT_EQ(ids(karts), "1");
  // With no coins even the offer priced 0 is out, since 0 is not below 0. The call then reports
  // false and leaves the popup hidden.
  ShopData::CoinsInHand = 0;
  EXPECT_FALSE(cats->CheckIfHaveMOneyToBuyCoins());
  EXPECT_FALSE(cats->PopUpRoot->activeSelf());
}

TEST_F(Scene, ThePickIsUniformOverTheEligibleOffers) {
  CharacterSelectionPopup* cats = offers("Characters", false);
  // It joins offers 1 and 2 as the third eligible one. Offer 0 is owned and does not take part.
  clsPopPu third;
  third.ID = 3;
  third.Coins = 50;
  cats->PoPup.push_back(third);
  ShopData::CoinsInHand = 1000;
  std::map<int, int> counts;
  // Picking buys nothing, so the same three offers stay eligible through all 3000 rounds.
  for (int i = 0; i < 3000; ++i) {
    ASSERT_TRUE(cats->CheckIfHaveMOneyToBuyCoins());
    ++counts[cats->selectedID];
  }
  ASSERT_EQ(counts.size(), 3u);
  // Each offer is expected 1000 times. The standard deviation is about 26, so a margin of 120 is
  // more than four times that, and a uniform pick will hardly ever miss it.
  for (const auto& [id, n] : counts) EXPECT_NEAR(n, 1000, 120) << id;
  EXPECT_TRUE(cats->PopUpRoot->activeSelf());
  EXPECT_EQ(cats->Price->text, std::to_string(cats->CurrentCharacter->Coins));
  ShopData::CoinsInHand = 0;
}

TEST_F(Scene, BuyingACharacterOrAKartFromTheOffer) {
  PurchaseConformation* popup = confirmation();
  // The purchase reaches the confirmation through its Instance, so the popup gets a frame first.
  h.step();
  CharacterSelectionPopup* cats = offers("Characters", false);
  CharacterSelectionPopup* karts = offers("Karts", true);
  ShopData::CoinsInHand = 150;  // only id 1 (100 coins) can be had
  // The check also makes the pick that BuyCat() then buys, so it has to come first. With one offer
  // eligible the random pick is certain to be id 1.
  ASSERT_TRUE(cats->CheckIfHaveMOneyToBuyCoins());
  cats->BuyCat();
  EXPECT_EQ(pref("isPurchad1"), 1);
  EXPECT_EQ(pref("SelectedCharater"), 1);
  EXPECT_EQ(ShopData::CoinsInHand, 50);
  EXPECT_EQ(popup->Message->text, "You have a new baby!");
  EXPECT_TRUE(popup->Root->activeSelf());
  EXPECT_EQ(popup->Sender.get(), &cats->obj());
  EXPECT_EQ(popup->CallBackFunction, "CallBack");
  EXPECT_FALSE(cats->PopUpRoot->activeSelf());
  bool played = false;
  // The manager's list of recent sounds is searched by name, so other sounds in it do not disturb
  // the check.
  for (const StrSoundSthish& s : AudioManager::Instance->SoundThrish) played |= s.SoundName == "buy";
  EXPECT_TRUE(played);
  popup->Close();
  EXPECT_FALSE(popup->Root->activeSelf());

  ShopData::CoinsInHand = 150;
  // Emptied so that the sound of the character's purchase is not taken for one made by the kart.
  AudioManager::Instance->SoundThrish.clear();
  ASSERT_TRUE(karts->CheckIfHaveMOneyToBuyCoins());
  karts->BuyCar();
  EXPECT_EQ(pref("Kart-1"), 1);
  // Offer 1 has Jump 4 and Amor 3. They end up under KartJump and KartShield.
  EXPECT_EQ(pref("KartJump"), 4);
  EXPECT_EQ(pref("KartShield"), 3);
  EXPECT_EQ(pref("CurrentCar"), 1);
  EXPECT_EQ(ShopData::CoinsInHand, 50);
  EXPECT_EQ(popup->Message->text, "You own a new car!");
  EXPECT_TRUE(AudioManager::Instance->SoundThrish.empty()) << "no sound for a kart";
  ShopData::CoinsInHand = 0;
}

// Counts the confirmation's call-backs.
class Receiver : public engine::Component {
 public:
  int calls = 0;
  bool onMessage(const engine::Message& m) override {
    // A message with another name is reported as not handled and not counted, so a wrong call-back
    // name would leave calls at 0.
    if (m.name != "Answer") return false;
    ++calls;
    return true;
  }
};

TEST_F(Scene, TheConfirmationClosesWithAndWithoutSenderAndOnTheBackKey) {
  PurchaseConformation* popup = confirmation();
  h.step();
  EXPECT_EQ(PurchaseConformation::Instance.get(), popup);
  auto* receiver = Object::create("Receiver")->addComponent<Receiver>();
  engine::Time::setTimeScale(0);
  popup->ShowMessage(&receiver->obj(), "Answer", "Hello");
  EXPECT_EQ(engine::Time::timeScale(), 0) << "showing leaves time alone";
  // Close() calls the sender back and also sets time running again, although ShowMessage() had not
  // stopped it.
  popup->Close();
  EXPECT_EQ(receiver->calls, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(popup->Root->activeSelf());

  // Without a sender there is nobody to call, and closing must work all the same.
  popup->ShowMessage(nullptr, "", "Plain");
  popup->Close();
  EXPECT_FALSE(popup->Root->activeSelf());

  // The back key: the sender is switched off, not called back.
  popup->ShowMessage(&receiver->obj(), "Answer", "Again");
  engine::Input::get().play(engine::InputScript().pressKey(0, engine::Key::Escape));
  // A few frames give the scripted key press time to be played and handled.
  h.steps(3);
  EXPECT_FALSE(popup->Root->activeSelf());
  EXPECT_FALSE(receiver->obj().activeSelf());
  EXPECT_EQ(receiver->calls, 1);

  // Closed, the back key leaves everything alone (a paused game stays paused).
  receiver->obj().setActive(true);
  engine::Time::setTimeScale(0);
  engine::Input::get().play(engine::InputScript().pressKey(0, engine::Key::Escape));
  h.steps(3);
  EXPECT_TRUE(receiver->obj().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

// ---- widgets ----

TEST(UnLock, TheStartTimeCountsOnlyAsAWholeTickNumber) {
  // A fixed date keeps the test independent of the clock.
  const long long now = engine::DateTime::fromParts(2026, 12, 29)->ticks();
  // One tick more than the wait. The case with exactly kWaitTicks stays locked, so the bound is
  // strict.
  const long long longAgo = now - UnLock::kWaitTicks - 1;
  // Read as a number, "-5" would lie long ago and unlock, so a sign must be refused. The 25 digits
  // do not fit into 64 bits. The last entry is the largest signed 64-bit value: it can be read but
  // lies in the future.
  const std::map<std::string, bool> cases = {
      {"", false},
      {"x", false},
      {"-5", false},
      {"1234567890123456789012345", false},
      {std::to_string(longAgo), true},
      {std::to_string(now - UnLock::kWaitTicks), false},
      {std::to_string(now + 1000), false},
      {"9223372036854775807", false},
  };
  for (const auto& [text, unlocked] : cases) EXPECT_EQ(UnLock::waitedSince(text, now), unlocked) << "'" << text << "'";
}

TEST(UnLock, TheLockGoesAtTheFirstTestThatHolds) {
  engine::testing::HeadlessApp h;
  struct Case {
    const char* key;
    int value;
    bool gone;
  };
  // "Level-C3" appears with 1 and with 2 because 1 is not enough there, while it is for "Level-3".
  // The score has to be above 1500, not equal to it.
  const Case cases[] = {{"Level-3", 1, true},    {"Level-C3", 1, false},   {"Level-C3", 2, true},
                        {"Level-I3", 2, true},   {"Level-CM", 2, true},    {"HigherScore", 1500, false},
                        {"HigherScore", 1501, true}};
  for (const Case& c : cases) {
    engine::prefs().deleteAll();
    engine::prefs().setInt(c.key, c.value);
    Object* lock = Object::create("Lock");
    // The lock looks at the prefs when it is enabled, so it stays off until its component is in
    // place.
    lock->setActive(false);
    lock->addComponent<UnLock>();
    lock->setActive(true);
    EXPECT_EQ(!lock->activeSelf(), c.gone) << c.key << " " << c.value;
    engine::destroyImmediate(lock);
  }
  // Clears the score of the last case, which would open the lock by itself and hide what the start
  // time does.
  engine::prefs().deleteAll();
  engine::prefs().setString("tolvarinerun_starttime", "1");
  Object* lock = Object::create("Lock");
  // This object is already active, so adding the component runs the check and the lock is gone
  // without a frame.
  lock->addComponent<UnLock>();
  EXPECT_FALSE(lock->activeSelf()) << "started long ago";
}

// Records the order of what the back key does.
class Order : public engine::Component {
 public:
  // Points to the test's own vector, which has to outlive the component.
  std::vector<std::string>* log = nullptr;
  engine::Handle<Object> watched;
  bool onMessage(const engine::Message& m) override {
    if (m.name != "OnBack") return false;
    // The state of the watched object is taken while the message is being handled, which shows
    // whether the lists have been switched yet.
    log->push_back(std::string("message, watched ") + (watched->activeSelf() ? "on" : "off"));
    return true;
  }
};

TEST(BackButton, SendsItsMessagesBeforeItSwitchesTheLists) {
  engine::testing::HeadlessApp h;
  std::vector<std::string> log;
  Object* shown = Object::create("Shown");
  shown->setActive(false);
  Object* hidden = Object::create("Hidden");
  auto* order = Object::create("Order")->addComponent<Order>();
  order->log = &log;
  // Watches the object that the back button is going to switch off. "On" in the log therefore
  // proves that the message came first.
  order->watched = hidden;
  auto* back = Object::create("Back")->addComponent<BackButton>();
  back->EnableObjects.push_back(shown);
  back->DisableObjects.push_back(hidden);
  back->SendMessage.push_back({&order->obj(), "OnBack"});
  h.step();
  engine::Input::get().play(engine::InputScript().pressKey(0, engine::Key::Escape));
  // The second frame would expose a button that reacts to the key in more than one frame.
  h.steps(2);
  ASSERT_EQ(log.size(), 1u) << "once, in the frame the key went down";
  EXPECT_EQ(log[0], "message, watched on");
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
}

// The fourth listener of the mode toggles: a cheer that only the player's choice earns.
class Cheer : public engine::Component {
 public:
  int hits = 0;
  // The value is ignored, so a toggle going off counts as well as one going on.
  void Hit(bool) { ++hits; }
};

TEST(GameMode, RestoringTheStoredChoiceLeavesTheFourthListenerOut) {
  engine::testing::HeadlessApp h;
  engine::prefs().setInt("selectedGameMode", 2);
  Object* box = Object::create("Modes");
  box->setActive(false);
  auto* mode = box->addComponent<GameMode>();
  auto* group = box->addComponent<engine::ToggleGroup>();
  auto* cheer = box->addComponent<Cheer>();
  // The position is the stored mode number: 0 is easy, 1 medium, 2 crazy and 3 superHero.
  engine::Handle<engine::Toggle>* slots[] = {&mode->easy, &mode->medium, &mode->crazy, &mode->superHero};
  for (int i = 0; i < 4; ++i) {
    auto* t = Object::create("Toggle", box)->addComponent<engine::Toggle>();
    t->setGroup(group);
    // Three savers take the listener indices 0 to 2, so the cheer bound after them lands on index
    // 3, the one that must stay quiet during the restore.
    for (int k = 0; k < 3; ++k) t->onValueChanged.bind(mode, &GameMode::saveGameMode, i);
    t->onValueChanged.bindDynamic(cheer, &Cheer::Hit);
    *slots[i] = t;
  }
  // Enabling restores the choice, so the toggles, their group and their listeners must all be in
  // place by now.
  box->setActive(true);
  EXPECT_TRUE(mode->crazy->isOn());
  EXPECT_EQ(engine::prefs().getInt("selectedGameMode", -1), 2);
  EXPECT_EQ(cheer->hits, 0) << "restoring is quiet";
  // The restore has to leave the fourth listener switched on again on all four toggles, or later
  // choices would earn no cheer.
  for (engine::Handle<engine::Toggle>* t : slots) EXPECT_TRUE((*t)->onValueChanged.persistentListenerState(3));
  mode->superHero->setIsOn(true);
  EXPECT_EQ(engine::prefs().getInt("selectedGameMode", -1), 3);
  // Not an exact count: turning superHero on also turns crazy off through the group, and both
  // toggles carry the cheer.
  EXPECT_GT(cheer->hits, 0) << "the player's choice cheers";
}

}  // namespace
