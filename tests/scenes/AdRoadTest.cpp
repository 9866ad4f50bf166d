// The full-screen adverts on the road of a run, with the ad service the launch scene builds and
// the stand-in ad network: the server's order names the networks; the test adverts at the
// gift box's double-up (the rewarded video), the wheel and the end screens close by themselves
// while the game stands still under the card, and every screen gets its one answer. With every
// network failing, a menu entry falls through to the house interstitial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdPlayer.hpp"
#include "ads/SimulatedAdSdk.hpp"
#include "ads/quorzelInterstitial.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/core/Message.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/CountDownPlayAgain.hpp"
#include "menus/GiftBackClick.hpp"
#include "menus/GiftManager.hpp"
#include "menus/UIMainmenue.hpp"
#include "menus/Wheel.hpp"
#include "menus/WheelGIfts.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "tests/scenes/LaunchRoadFixture.hpp"
#include "tests/scenes/RunRoad.hpp"

namespace {

using engine::Object;
using runroad::press;

constexpr const char* kOrderReply = "admobincentive,admobinterstitial,adxinterstitial,quorzelinterstitial";

// Writes every answer of the ad service that reaches its object into a list the test keeps.
class AnswerSpy : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  void got(bool shown) { log->push_back(name + (shown ? " true" : " false")); }
  bool onMessage(const engine::Message& m) override { return m.route(AdPlayer::kAnswer, this, &AnswerSpy::got); }
};

class AdRoad : public LaunchRoadFixture {
 protected:
  void startGame(Settings extra = {}) {
    extra.emplace("ads.latency", "0");
    LaunchRoadFixture::startGame(std::move(extra), 0.02);
    server->script(std::string(AdPlayer::kOrderPath), engine::testing::LoopbackReply::text(kOrderReply));
    server->script(std::string(AdPlayer::kLogPath), engine::testing::LoopbackReply::text("0"));
    server->script(std::string(QuorzelLevelLogs::kPath), engine::testing::LoopbackReply::text("ignored"));
  }
  static AdPlayer* service() {
    Object* o = engine::find(AdPlayer::kObjectName);
    return o ? o->getComponent<AdPlayer>() : nullptr;
  }
  static SimulatedAdSdk& sdk() { return SimulatedAdSdk::get(); }
  void spy(Object* screen, const char* name) {
    ASSERT_NE(screen, nullptr) << name;
    auto* s = screen->addComponent<AnswerSpy>();
    s->log = &answers;
    s->name = name;
  }
  static const SimulatedAdSdk::Call* lastShow() {
    const auto& calls = SimulatedAdSdk::get().calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->call == "show") return &*it;
    return nullptr;
  }
  int logsFor(const char* network) {
    int n = 0;
    for (const auto& r : server->requestsTo(AdPlayer::kLogPath)) n += r.field("ad_network") == network;
    return n;
  }
  // The advert the request brings shows with its card; the game stands still under it and no
  // answer comes until it has closed by itself. `still` is read before and after.
  template <class Still>
  void watchTheAdvert(adsdk::AdKind kind, Still still) {
    const size_t heard = answers.size();
    ASSERT_TRUE(app->stepUntil([&] { return sdk().showing(); }, 300)) << "the advert shows";
    ASSERT_NE(lastShow(), nullptr);
    EXPECT_EQ(lastShow()->kind, kind);
    app->step();
    EXPECT_NE(engine::Gui::find("TEST AD"), nullptr) << "its card is drawn";
    const double gameTime = engine::Time::time();
    const auto before = still();
    for (int frame = 0; frame < 30; ++frame) {
      app->step();
      ASSERT_TRUE(sdk().showing()) << frame;
      ASSERT_EQ(engine::Time::time(), gameTime) << frame;
      ASSERT_TRUE(engine::AudioListener::pause()) << frame;
      ASSERT_EQ(answers.size(), heard) << "no answer while the advert runs";
    }
    EXPECT_EQ(still(), before) << "the game stands still under the card";
    ASSERT_TRUE(app->stepUntil([&] { return !sdk().showing(); }, 300)) << "the advert closes by itself";
    ASSERT_TRUE(app->stepUntil([&] { return answers.size() > heard; }, 30)) << "the screen gets its answer";
    app->steps(20);
    EXPECT_EQ(answers.size(), heard + 1) << "one answer";
    EXPECT_FALSE(service()->adStarted);
    EXPECT_FALSE(engine::AudioListener::pause());
  }
  // A shown advert's log keeps the next plain request from an advert for a while; the
  // player presses after it (the game over's own countdown is longer). The service keeps its
  // clock in float, so the window is read the same way: on the frame where the double clock
  // first passes the end, the float one can still equal it.
  void pastTheLogWindow() {
    ASSERT_TRUE(app->stepUntil(
        [&] { return float(engine::Time::realtimeSinceStartup()) > service()->timeToWaitTillNewList; }, 600));
  }
  std::vector<std::string> answers;
};

TEST_F(AdRoad, AnEndlessRunsDoubleUpWheelAndEndScreensPlayTestAdvertsThatCloseByThemselves) {
  startGame();
  ASSERT_TRUE(runroad::reach(*app, "MainMenue", 1500));
  AdPlayer* ads = service();
  ASSERT_NE(ads, nullptr);
  // The server's order at start-up switches the networks on; each slot is made and loaded.
  ASSERT_TRUE(app->stepUntil([&] { return ads->AdmobActive && ads->AdxActive && ads->AdmobIncentiveActive; }, 300));
  ASSERT_FALSE(server->requestsTo(AdPlayer::kOrderPath).empty());
  EXPECT_EQ(server->requestsTo(AdPlayer::kOrderPath)[0].field("getPrioList"), "y");
  ASSERT_TRUE(app->stepUntil([&] { return ads->adMobInterstitial && ads->adMobInterstitial->isLoaded() &&
                                          ads->adxInterstitial && ads->adxInterstitial->isLoaded() &&
                                          ads->adMobIncentive && ads->adMobIncentive->isLoaded(); },
                             300));

  // An endless run with a gift taken, ending in a crash: the ring hands over to the gift box.
  runroad::startRun(*app, "InfinityMode");
  MyCharacter::Instance->GiftCount = 1;
  MyCharacter* mc = runroad::crash(*app);
  ASSERT_NE(mc, nullptr);
  ASSERT_TRUE(app->stepUntil([&] { return mc->GiftRoot->activeSelf(); }, 1500));
  auto* gift = engine::findObjectOfType<GiftManager>();
  ASSERT_NE(gift, nullptr);
  spy(&gift->obj(), "gift");
  app->steps(3);
  engine::Input::feedMouse(640, 360, true);
  app->step();
  engine::Input::feedMouse(640, 360, false);
  ASSERT_TRUE(app->stepUntil([&] { return gift->DoubleUPButon->activeSelf(); }, 300)) << "the box opens";

  // Double it: the rewarded video, then twice the prize.
  const int value = gift->TVal;
  ASSERT_GT(value, 0);
  press("Screens/GiftRoot/DoubleUp");
  watchTheAdvert(adsdk::AdKind::RewardedVideo, [&] { return gift->TVal; });
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back(), "gift true") << "rewarded";
  EXPECT_EQ(gift->TVal, 2 * value);
  EXPECT_EQ(logsFor("admob"), 1);

  // The wheel: a spin, its prize, and a press on it brings an interstitial.
  press("Screens/GiftRoot/ToTheWheel");
  ASSERT_TRUE(mc->WheelRoot->activeSelf());
  Wheel* wheel = mc->WheelRoot->getComponentInChildren<Wheel>(true);
  ASSERT_NE(wheel, nullptr);
  app->steps(2);
  engine::Input::feedMouse(640, 360, true);
  app->step();
  engine::Input::feedMouse(640, 360, false);
  app->step();
  wheel->SpeeinWHeel();
  ASSERT_TRUE(app->stepUntil([&] { return !wheel->isStartRotating; }, 2000));
  WheelGIfts* display = wheel->wheelGIfts.get();
  ASSERT_TRUE(display && display->obj().activeSelf());
  spy(&display->obj(), "wheel");
  app->stepFor(0.6);
  engine::Input::feedMouse(640, 360, true);
  app->step();
  engine::Input::feedMouse(640, 360, false);
  watchTheAdvert(adsdk::AdKind::Interstitial, [&] { return display->obj().activeSelf(); });
  EXPECT_FALSE(display->obj().activeSelf()) << "the prize closes with the answer";
  EXPECT_TRUE(mc->WheelRoot->activeSelf());

  // The countdown leads to the game over; Again brings an advert, the countdown holds under it.
  Object* over = engine::findIncludingInactive("Screens/GameOver");
  ASSERT_NE(over, nullptr);
  ASSERT_TRUE(app->stepUntil([&] { return over->activeSelf(); }, 1500));
  spy(over, "again");
  auto* countdown = over->getComponentInChildren<CountDownPlayAgain>(true);
  pastTheLogWindow();
  press("Screens/GameOver/Card/Restart");
  watchTheAdvert(adsdk::AdKind::Interstitial, [&] { return countdown ? countdown->temptimeLeft : 0.0f; });
  ASSERT_TRUE(runroad::reach(*app, "Game", 60));
  ASSERT_TRUE(app->stepUntil([&] { return MyCharacter::Instance.get() && MyCharacter::Instance.get() != mc; }, 60));

  // A second run ends; Menu brings an advert and then the menu.
  mc = runroad::crash(*app);
  ASSERT_NE(mc, nullptr);
  over = runroad::stepToEndScreen(*app, "Screens/GameOver");
  ASSERT_NE(over, nullptr);
  spy(over, "menu");
  pastTheLogWindow();
  press("Screens/GameOver/Card/Menu");
  watchTheAdvert(adsdk::AdKind::Interstitial, [] { return 0; });
  ASSERT_TRUE(runroad::reach(*app, "MainMenue", 60));
  EXPECT_EQ(answers, (std::vector<std::string>{"gift true", "wheel true", "again true", "menu true"}));
  EXPECT_EQ(logsFor("admob"), 4);
}

TEST_F(AdRoad, ALevelWonsNextPlaysAnAdvertThenTheNextLevel) {
  startGame();
  ASSERT_TRUE(runroad::reach(*app, "MainMenue", 1500));
  AdPlayer* ads = service();
  ASSERT_TRUE(app->stepUntil([&] { return ads->adMobInterstitial && ads->adMobInterstitial->isLoaded(); }, 300));
  runroad::startRun(*app, "LevelMode");
  Object* won = runroad::stepToEndScreen(*app, "Canvas/GameOverWin", 8000);
  ASSERT_NE(won, nullptr);
  spy(won, "next");
  press("Canvas/GameOverWin/Card/Next");
  watchTheAdvert(adsdk::AdKind::Interstitial, [] { return 0; });
  ASSERT_TRUE(app->stepUntil([&] { return LevelManager::Instance.get() && LevelManager::Instance->CurrentLevelNo == 1; }, 300));
  EXPECT_EQ(runroad::scene(*app), "Game");
  EXPECT_EQ(answers, std::vector<std::string>{"next true"});
}

// Every network fails to fill: the walk falls through to the house interstitial, which the
// player closes; the menu entry goes on with the answer.
TEST_F(AdRoad, WithEveryNetworkFailingAMenuEntryFallsThroughToTheHouseInterstitial) {
  startGame({{"ads.fill", "fail"}});
  const std::string sep = "\xC2\xA7";
  server->script(std::string(quorzelInterstitial::kListPath),
                 engine::testing::LoopbackReply::text("whiskerdash_house" + sep + "p" + sep + https("promo-ssl.test", "/p.jpg") +
                                                      sep + "l" + sep + https("promo-ssl.test", "/l.jpg")));
  ASSERT_TRUE(runroad::reach(*app, "MainMenue", 1500));
  auto* house = engine::findObjectOfType<quorzelInterstitial>(true);
  ASSERT_NE(house, nullptr);
  ASSERT_TRUE(app->stepUntil([&] { return house->isReady == "whiskerdash_house"; }, 600)) << "the shipped picture";
  ASSERT_TRUE(service()->AdmobActive);
  auto* menu = engine::findObjectOfType<UIMainmenue>();
  ASSERT_NE(menu, nullptr);
  spy(&menu->obj(), "egg");
  press("Menu Canvas/Entries/Content/Egg");
  ASSERT_TRUE(app->stepUntil([&] { return house->readyToShow; }, 300));
  EXPECT_FALSE(sdk().showing());
  app->stepFor(1.5);  // the picture zooms in, then offers its close button
  EXPECT_TRUE(answers.empty());
  engine::Input::feedMouse(1280 - 80, 20, true);
  app->step();
  engine::Input::feedMouse(1280 - 80, 20, false);
  app->step();
  EXPECT_FALSE(house->readyToShow);
  ASSERT_TRUE(runroad::reach(*app, "EggMainmenue", 60));
  EXPECT_EQ(answers, std::vector<std::string>{"egg true"});
  EXPECT_EQ(logsFor("quorzelinterstitial"), 1);
}

}  // namespace
