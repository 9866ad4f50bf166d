// The stand-in advertising network: scripted fills, the ordered event queue on the main
// thread, shows that cover the app, and the record of calls.
#include "ads/SimulatedAdSdk.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"

using engine::testing::HeadlessApp;

namespace {

// Records every event of an ad object, and the app's pauses, in one list.
struct Journal : engine::Component {
  std::vector<std::string> lines;
  void onApplicationPause(bool paused) override { lines.push_back(paused ? "paused" : "resumed"); }
  void listen(adsdk::AdObject& ad) {
    ad.events.loaded = [this] { lines.push_back("loaded"); };
    ad.events.failedToLoad = [this](const std::string& m) { lines.push_back("failed " + m); };
    ad.events.opening = [this] { lines.push_back("opening"); };
    ad.events.closed = [this] { lines.push_back("closed"); };
    ad.events.leavingApplication = [this] { lines.push_back("leaving"); };
    ad.events.rewarded = [this] { lines.push_back("rewarded"); };
  }
};

struct SdkTest : ::testing::Test {
  void make(std::unordered_map<std::string, std::string> settings = {}) {
    engine::testing::HeadlessOptions o;
    o.settings = std::move(settings);
    h = std::make_unique<HeadlessApp>(o);
    engine::installUiServices(h->app());
    engine::Reachability::setOverride(true);
    journal = engine::Object::create("journal")->addComponent<Journal>();
  }
  void TearDown() override {
    h.reset();
    engine::Reachability::setOverride(std::nullopt);
  }
  SimulatedAdSdk& sdk() { return SimulatedAdSdk::get(); }
  std::unique_ptr<HeadlessApp> h;
  Journal* journal = nullptr;
};

TEST_F(SdkTest, FillScriptsPerNetwork) {
  struct Case {
    const char* fill;
    const char* networkFill;
    std::vector<std::string> expected;
  } cases[] = {
      {"ok", "", {"loaded"}},
      {"fail", "", {"failed No fill"}},
      {"fail:Too busy", "", {"failed Too busy"}},
      {"never", "", {}},
      {"never", "ok", {"loaded"}},
  };
  for (const Case& c : cases) {
    std::unordered_map<std::string, std::string> s{{"ads.fill", c.fill}};
    if (*c.networkFill) s["ads.fill.adx"] = c.networkFill;
    make(s);
    auto ad = sdk().createInterstitial("adx", "unit-1");
    journal->listen(*ad);
    ad->loadAd(adsdk::AdRequestBuilder().addExtra("max_ad_content_rating", "G").build());
    h->stepFor(0.9);
    EXPECT_TRUE(journal->lines.empty()) << c.fill;  // answers after a second of real time
    h->stepFor(0.2);
    EXPECT_EQ(journal->lines, c.expected) << c.fill << " " << c.networkFill;
    EXPECT_EQ(ad->isLoaded(), c.expected == std::vector<std::string>{"loaded"});
    ASSERT_GE(sdk().calls().size(), 2u);
    EXPECT_EQ(sdk().calls()[1].call, "load");
    EXPECT_EQ(sdk().calls()[1].request.extra("max_ad_content_rating"), "G");
    EXPECT_EQ(sdk().calls()[1].network, "adx");
    EXPECT_EQ(sdk().calls()[1].unit, "unit-1");
    h.reset();
  }
}

TEST_F(SdkTest, OfflineLoadsFailAndDestroyedObjectsHearNothing) {
  make();
  engine::Reachability::setOverride(false);
  auto ad = sdk().createInterstitial("admob", "u");
  journal->listen(*ad);
  ad->loadAd({});
  h->stepFor(1.1);
  EXPECT_EQ(journal->lines, std::vector<std::string>{"failed No network"});

  engine::Reachability::setOverride(true);
  journal->lines.clear();
  ad->loadAd({});
  ad->destroy();
  h->stepFor(1.5);
  EXPECT_TRUE(journal->lines.empty());
  EXPECT_FALSE(ad->isLoaded());
}

TEST_F(SdkTest, ShowScriptsOrderEventsWithPauseAndResume) {
  struct Case {
    SimulatedAdSdk::ShowScript script;
    std::vector<std::string> expected;
  } cases[] = {
      {{true, true, 2, true, false}, {"opening", "paused", "rewarded", "closed", "resumed"}},
      {{true, false, 2, false, true}, {"opening", "paused", "leaving", "resumed", "closed"}},
      {{true, false, -1, true, false}, {"opening", "paused", "rewarded", "resumed"}},
      {{false, true, 2, true, false}, {"opening", "rewarded", "closed"}},
  };
  for (const Case& c : cases) {
    make({{"ads.latency", "0"}});
    sdk().setShowScript(c.script);
    auto& video = sdk().rewardedVideo("admob");
    journal->listen(video);
    video.loadAd({}, "rewarded-unit");
    h->steps(2);
    ASSERT_TRUE(video.isLoaded());
    journal->lines.clear();
    video.show();
    h->step();
    EXPECT_TRUE(sdk().showing());
    EXPECT_TRUE(h->app().covered());
    h->step();
    const engine::GuiElement* reward = engine::Gui::find("Reward in 5");
    EXPECT_NE(reward, nullptr);
    EXPECT_NE(engine::Gui::find("TEST AD"), nullptr);
    EXPECT_NE(engine::Gui::find("Not a real advert"), nullptr);
    EXPECT_NE(engine::Gui::find("rewarded-unit"), nullptr);
    h->stepFor(2.1);  // closes by itself without a window
    EXPECT_FALSE(sdk().showing());
    EXPECT_FALSE(h->app().covered());
    h->steps(5);
    EXPECT_EQ(journal->lines, c.expected);
    EXPECT_FALSE(video.isLoaded());
    h.reset();
  }
}

TEST_F(SdkTest, EscapeClosesAndPostsFromOtherThreadsArriveInOrder) {
  make({{"ads.latency", "0"}, {"ads.autoClose", "100"}});
  auto ad = sdk().createInterstitial("adx", "u");
  journal->listen(*ad);
  ad->loadAd({});
  h->steps(2);
  ad->show();
  h->steps(3);
  engine::Input::feedKey(engine::Key::Escape, true);
  h->step();
  engine::Input::feedKey(engine::Key::Escape, false);
  h->step();
  EXPECT_FALSE(sdk().showing());
  h->steps(2);
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"loaded", "opening", "paused", "closed", "resumed"}));

  journal->lines.clear();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i)
        sdk().post([&, t, i] { journal->lines.push_back(std::to_string(t) + ":" + std::to_string(i)); });
    });
  for (auto& t : threads) t.join();
  EXPECT_TRUE(journal->lines.empty());  // nothing runs off the main thread
  h->step();
  ASSERT_EQ(journal->lines.size(), 200u);
  int next[4] = {0, 0, 0, 0};  // each thread's posts keep their order
  for (const std::string& line : journal->lines) {
    const int t = line[0] - '0';
    EXPECT_EQ(line, std::to_string(t) + ":" + std::to_string(next[t]++));
  }
}

TEST_F(SdkTest, BannerStripAndTap) {
  make({{"ads.latency", "0.5"}});
  auto banner = sdk().createBanner("admob", "b", adsdk::AdPosition::Bottom);
  journal->listen(*banner);
  banner->loadAd({});
  h->steps(2);
  EXPECT_EQ(engine::Gui::find("TEST BANNER"), nullptr) << "nothing on the screen before the ad has come";
  h->stepFor(0.6);
  const engine::GuiElement* strip = engine::Gui::find("TEST BANNER");
  ASSERT_NE(strip, nullptr);
  EXPECT_GT(strip->rect.y, 300.0f);
  journal->lines.clear();
  engine::Input::feedMouse(strip->rect.x + 5, strip->rect.y + 5, true);
  h->step();
  engine::Input::feedMouse(strip->rect.x + 5, strip->rect.y + 5, false);
  h->steps(2);
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"opening", "leaving", "closed"}));
  banner->hide();
  h->step();
  EXPECT_EQ(engine::Gui::find("TEST BANNER"), nullptr);
  banner->loadAd({});
  h->stepFor(0.6);
  EXPECT_EQ(engine::Gui::find("TEST BANNER"), nullptr) << "a hidden view stays hidden when its next ad comes";
  banner->show();
  banner->loadAd({});
  h->step();
  EXPECT_NE(engine::Gui::find("TEST BANNER"), nullptr) << "a reload keeps the ad it has";
}

}  // namespace
