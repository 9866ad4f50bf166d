// The app and shop spots: the list reply, the pool and the pick, where a picture comes from,
// the server calls, layout and pulse, taps and the spinner, reloads, premium, the
// pre-downloaders and the app list.
#include "tests/promotion/SpotFixture.hpp"

#include <map>

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "promotion/SpotPreDownload.hpp"
#include "promotion/appList.hpp"

using engine::testing::LoopbackReply;

namespace {

// Follows a spot from its wake to the opened link. After a first wait it takes the list from the
// settings object or asks the server, picks a name from the weighted pool, gets that picture and
// shows it; a tap then asks the redirect page for the link. The tests script the replies, let time
// pass in steps and compare what was asked, logged and drawn.
class SpotTest : public SpotFixture {};

// ---- the list reply and the pool ----

TEST(SpotList, RepliesAndPools) {
  const std::vector<std::string> twelve = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
  std::string twelveReply = "300";
  for (const std::string& n : twelve) twelveReply += "," + n;
  struct Case {
    std::string reply;
    bool list;
    // A signed 32-bit value: 99999999999 does not fit, so that reply is no list, while blanks
    // around the number and a plus sign are accepted.
    std::int32_t number;
    // Names are kept as sent, empty ones and leading blanks included; the line end at the reply's
    // end is cut.
    std::vector<std::string> names;
    // The first name gets 10 places, the second 9 and so on: three names give 10 + 9 + 8 = 27, ten
    // or more give 55.
    size_t pool;
  } cases[] = {
      {"300,a,b,c", true, 300, {"a", "b", "c"}, 27},
      {twelveReply, true, 300, twelve, 55},
      {" +8 ,a", true, 8, {"a"}, 10},
      {"11,a", true, 11, {"a"}, 10},
      {"-3,a,,b", true, -3, {"a", "", "b"}, 27},
      {"300,", true, 300, {""}, 10},
      {"300,a, b\r\n", true, 300, {"a", " b"}, 19},
      {"5,../x,a/b", true, 5, {"../x", "a/b"}, 19},
      {"abc,a", false, 0, {}, 0},
      {"a", false, 0, {}, 0},
      {"", false, 0, {}, 0},
      {"99999999999,a", false, 0, {}, 0},
      {"8x,a", false, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const auto reply = spotlist::parse(c.reply);
    ASSERT_EQ(bool(reply), c.list);
    if (!reply) continue;
    EXPECT_EQ(reply->number, c.number);
    EXPECT_EQ(reply->names, c.names);
    const std::vector<std::string> pool = spotlist::pool(reply->names);
    EXPECT_EQ(pool.size(), c.pool);
    if (!pool.empty()) EXPECT_EQ(std::count(pool.begin(), pool.end(), reply->names[0]), 10);
  }
  const std::vector<std::string> pool = spotlist::pool(twelve);
  // The tenth name still has one place, the eleventh none.
  EXPECT_EQ(std::count(pool.begin(), pool.end(), "j"), 1);
  EXPECT_EQ(std::count(pool.begin(), pool.end(), "k"), 0);
  // Dots stay as they are, while the blank, the slash and the question mark are escaped, so a name
  // stays one path segment.
  EXPECT_EQ(spotlist::encode("a b/../c?.png"), "a%20b%2F..%2Fc%3F.png");
}

TEST_F(SpotTest, ThePickFollowsThePoolsWeights) {
  // A fixed seed repeats the same draws, so the tolerances below cannot fail now and then.
  make({{"seed", "11"}});
  const std::vector<std::string> pool = spotlist::pool({"a", "b", "c"});
  std::map<std::string, int> seen;
  // A thousand draws for each of the pool's 27 places, so the expected counts are 10000, 9000 and
  // 8000. The standard deviation is about 80, which makes 400 a margin of five.
  constexpr int kDraws = 27000;
  for (int i = 0; i < kDraws; ++i) ++seen[spotlist::pick(pool)];
  EXPECT_NEAR(seen["a"], 10000, 400);
  EXPECT_NEAR(seen["b"], 9000, 400);
  EXPECT_NEAR(seen["c"], 8000, 400);
}

// ---- where the picture comes from ----

TEST_F(SpotTest, PictureSources) {
  // The number in the settings object: 5 or 0 with a stored name, or nothing stored. With 5 the
  // stored pictures are looked at, with 0 just the names are used.
  enum class Stored { None, N5, N0 };
  // What stands in the picture array: a texture, a null entry, or no entry yet. It has no effect
  // when nothing is stored.
  enum class Entry { Picture, Empty, Missing };
  struct Case {
    const char* name;
    Stored stored;
    Entry entry;
    const char* file;        // the one name of the list
    bool cached, badCache;   // a file in the media cache (bad: bytes that do not decode)
    bool served;             // the server has the picture
    size_t listRequests, pictureRequests;
    bool drawn, cachedAfter;
  } cases[] = {
      {"stored N 5: the stored picture, no file, no network", Stored::N5, Entry::Picture, "s1", true, false, true, 0, 0,
       true, true},
      {"stored N 5, empty entry: nothing", Stored::N5, Entry::Empty, "s1", false, false, true, 0, 0, false, false},
      {"stored N 5, entry not appended yet: the chain", Stored::N5, Entry::Missing, "s1", false, false, true, 0, 1, true,
       true},
      {"stored N 0: the names, the picture through the cache", Stored::N0, Entry::Picture, "s1", true, false, true, 0, 0,
       true, true},
      {"no stored list: the list, then the cache", Stored::None, Entry::Picture, "s1", true, false, true, 1, 0, true,
       true},
      {"shipped resource", Stored::None, Entry::Picture, "pawpaddle", false, false, true, 1, 0, true, false},
      {"download, written to the cache", Stored::None, Entry::Picture, "s1", false, false, true, 1, 1, true, true},
      {"bad cached bytes: deleted, downloaded again", Stored::None, Entry::Picture, "s1", true, true, true, 1, 1, true,
       true},
      {"nowhere: nothing shown", Stored::None, Entry::Picture, "s1", false, false, false, 1, 1, false, false},
      {"no plain file name: never looked up", Stored::None, Entry::Picture, "../s1", false, false, true, 1, 0, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    // A reply left from an earlier round would break the row where the picture is nowhere to be
    // had.
    server->clearScripts();
    const std::string file = std::string(c.file) + ".png";
    server->script(kAppList, LoopbackReply::text(std::string("300,") + c.file));
    if (c.served) server->script("/android/ad/appspot/" + file, LoopbackReply::bytes(png()));
    if (c.stored != Stored::None) {
      global->appSpotlistArrayAndroid = {c.file};
      global->appSpotNumberAndroid = c.stored == Stored::N5 ? 5 : 0;
      if (c.entry == Entry::Picture) global->appSpotsImgAndroid = {std::make_shared<engine::Texture>(128, 128)};
      if (c.entry == Entry::Empty) global->appSpotsImgAndroid = {nullptr};
    }
    if (c.cached) write(appCache(file), c.badCache ? std::vector<std::uint8_t>{'n', 'o'} : png());
    appSpot* spot = makeAppSpot();
    // Passes the first wait; the result of stepUntil is not checked, because some rows end without
    // a picture.
    app->stepFor(3);
    app->stepUntil([&] { return spot->appSpotShow; }, 120);
    app->step();
    EXPECT_EQ(server->requestsTo(kAppList).size(), c.listRequests);
    size_t pictures = 0;
    // Counts pictures under whatever name they were asked for, so a request for a wrong file shows
    // up as well.
    for (const auto& r : server->requests()) pictures += r.path.starts_with("/android/ad/appspot/") && r.path.ends_with(".png");
    EXPECT_EQ(pictures, c.pictureRequests);
    EXPECT_EQ(spot->appSpotShow, c.drawn);
    EXPECT_EQ(iconDrawn(spot), c.drawn);
    // For "../s1.png" the path would lead out of the cache folder, so there is no cached file to
    // look for.
    if (engine::isPlainFileName(file)) {
      EXPECT_EQ(std::filesystem::exists(appCache(file)), c.cachedAfter);
    }
    // The same pointer: the spot shows the stored texture itself, not a newly decoded one.
    if (c.stored == Stored::N5 && c.entry == Entry::Picture) EXPECT_EQ(spot->tempImage, global->appSpotsImgAndroid[0]);
    // The event for a shown picture carries the name without ".png"; the name sent on a tap keeps
    // it.
    if (c.drawn) EXPECT_EQ(events("appspot").at(0), (engine::AnalyticsEvent{"appspot", "appspot_click", c.file}));
    app.reset();
  }
}

// ---- the server calls ----

TEST_F(SpotTest, CallsCarryTheQueryThenTheirOwnFields) {
  using Fields = std::vector<std::string>;
  const Fields query = {"app_name", "user_id", "cpus"};
  const auto plus = [&](Fields own) {
    Fields all = query;
    all.insert(all.end(), own.begin(), own.end());
    return all;
  };
  for (const char* name : {"App Spot Android", "App Spot Android Premium"}) {
    SCOPED_TRACE(name);
    // The object's name turns on the extra field: the name ending in "Premium" puts spottype ahead
    // of pl.
    const bool premium = std::string(name).ends_with("Premium");
    make();
    server->script(kAppList, LoopbackReply::text("300,s1"));
    server->script("/android/ad/appspot/s1.png", LoopbackReply::bytes(png()));
    server->script(kAppRedirect, LoopbackReply::text("market://details/?id=com.quorzel.other\r\n"));
    appSpot* spot = makeAppSpot(name);
    app->stepFor(3);
    ASSERT_TRUE(app->stepUntil([&] { return spot->appSpotShow; }, 300));
    app->step();
    tapIcon(spot);
    ASSERT_TRUE(app->stepUntil([&] { return !opened().empty(); }, 300));
    const auto list = server->requestsTo(kAppList).at(0);
    EXPECT_EQ(list.fieldNames(), premium ? plus({"spottype", "pl", "version"}) : plus({"pl", "version"}));
    EXPECT_EQ(list.field("version"), "2");
    EXPECT_EQ(server->requestsTo("/android/ad/appspot/s1.png").at(0).fieldNames(), list.fieldNames());
    const auto tap = server->requestsTo(kAppRedirect).at(0);
    // The tapped picture goes out twice, as the query string and as redirect_id.
    EXPECT_EQ(tap.query, "s1.png");
    EXPECT_EQ(tap.fieldNames(), premium ? plus({"spottype", "pl", "redirect_id"}) : plus({"pl", "redirect_id"}));
    EXPECT_EQ(tap.field("redirect_id"), "s1.png");
    // The reply's line end is cut before the opener sees it.
    EXPECT_EQ(opened(), std::vector<std::string>{"market://details?id=com.quorzel.other"});
    // For a store link the event carries what follows the "?"; the shop's web link below is logged
    // whole.
    EXPECT_EQ(events("appspot").back(), (engine::AnalyticsEvent{"appspot", "appspot_click", "id=com.quorzel.other"}));
    app.reset();
  }

  make();
  server->script(kShopList, LoopbackReply::text("300,s1"));
  server->script("/android/ad/shopspot/s1.png", LoopbackReply::bytes(png()));
  server->script(kShopRedirect, LoopbackReply::text("https://shop.quorzel.invalid/?item=1\n"));
  shopSpot* shop = makeShopSpot();
  app->stepFor(3);
  ASSERT_TRUE(app->stepUntil([&] { return shop->setShopSpot; }, 300));
  shop->click();
  ASSERT_TRUE(app->stepUntil([&] { return !opened().empty(); }, 300));
  EXPECT_EQ(server->requestsTo(kShopList).at(0).fieldNames(), plus({"pl", "version"}));
  EXPECT_EQ(server->requestsTo("/android/ad/shopspot/s1.png").at(0).fieldNames(), plus({"pl", "version"}));
  EXPECT_EQ(server->requestsTo(kShopRedirect).at(0).fieldNames(), plus({"pl", "redirect_id"}));
  EXPECT_EQ(opened(), std::vector<std::string>{"https://shop.quorzel.invalid/?item=1"});  // "/?" kept
  EXPECT_EQ(events("shopspot").back(),
            (engine::AnalyticsEvent{"shopspot", "shopspot_click", "https://shop.quorzel.invalid/?item=1"}));
  // The shop spot's cache is the data folder itself.
  EXPECT_TRUE(std::filesystem::exists(shopCache("s1.png")));
  EXPECT_EQ(shopCache("s1.png").parent_path().filename(), QZSave::createdirectories("shopspot").filename());
  EXPECT_NE(shopCache("s1.png").parent_path().filename(), "as");
}

// ---- layout and pulse ----

TEST_F(SpotTest, LayoutOnTheScreensDiagonal) {
  // The proportion is min(1080 / 128, 1920 / 128) = 8.4375. An iconSize of 20 thus gives 168.75
  // pixels, and 20 / 1.8 gives 93.75. The screen measures about 4.6 inches across its diagonal at
  // 480 dpi, 7.3 at 300 and 13.8 at 160.
  struct Case {
    const char* name;
    int w, h;
    float dpi;
    bool rightTop, middle;
    // A top margin of 10 puts the icon's top edge at 960 + 168.75 = 1128.75, a bottom margin of 10
    // at 791.25; without margins it is 960 - 84.375 = 875.625.
    int marginTop, marginBottom;
    float side, x, y;  // in pixels (the drawing units are quarter pixels)
  } cases[] = {
      {"1080 x 1920 at 480 dpi keeps iconSize", 1080, 1920, 480, true, false, 0, 0, 20 * 8.4375f,
       1080 - 20 * 8.4375f, 0},
      {"1080 x 1920 at 160 dpi: / 1.8", 1080, 1920, 160, true, false, 0, 0, 20 / 1.8f * 8.4375f,
       1080 - 20 / 1.8f * 8.4375f, 0},
      {"dpi 0 counts as 300", 1080, 1920, 0, true, false, 0, 0, 20 * 8.4375f, 1080 - 20 * 8.4375f, 0},
      {"middle, top margin: below the centre", 1080, 1920, 480, false, true, 10, 0, 168.75f, 540 - 84.375f,
       960 + 8.4375f * 20},
      {"middle, bottom margin: above it", 1080, 1920, 480, false, true, 0, 10, 168.75f, 540 - 84.375f,
       960 - 8.4375f * 20},
      {"middle without margins: centred", 1080, 1920, 480, false, true, 0, 0, 168.75f, 540 - 84.375f, 960 - 84.375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make({{"screen.width", std::to_string(c.w)}, {"screen.height", std::to_string(c.h)},
          {"screen.dpi", std::to_string(c.dpi)}});
    server->script(kAppList, LoopbackReply::text("300,s1"));
    server->script("/android/ad/appspot/s1.png", LoopbackReply::bytes(png()));
    appSpot* spot = makeAppSpot();
    spot->RightTop = c.rightTop;
    spot->Middle = c.middle;
    spot->marginTop = c.marginTop;
    spot->marginBottom = c.marginBottom;
    app->stepFor(3);
    ASSERT_TRUE(app->stepUntil([&] { return spot->appSpotShow; }, 300));
    EXPECT_NEAR(spot->myProportion, 8.4375f, 1e-4);
    EXPECT_NEAR(spot->rectIconSize / 4, c.side, 0.01);
    EXPECT_NEAR(spot->rectIconX / 4, c.x, 0.01);
    EXPECT_NEAR(spot->rectIconY / 4, c.y, 0.01);
    app.reset();
  }
}

TEST_F(SpotTest, GrowsInThenPulsesBetweenPlusAndMinus17) {
  make({{"screen.width", "1080"}, {"screen.height", "1920"}, {"screen.dpi", "480"}});
  server->script(kAppList, LoopbackReply::text("300,s1"));
  server->script("/android/ad/appspot/s1.png", LoopbackReply::bytes(png()));
  appSpot* spot = makeAppSpot();
  // Stops at the step in which the picture appears, so that the second measured below starts with
  // the growth.
  ASSERT_TRUE(app->stepUntil([&] { return spot->appSpotShow; }, 600));
  ASSERT_TRUE(spot->IconGrowLoadON);
  // Grow-in: 350 drawing units a second up to the side (675 units: about 2 s).
  app->stepFor(1);
  EXPECT_TRUE(spot->IconGrowLoadON);
  EXPECT_NEAR(spot->IconGrowLoad, 350, 12);
  ASSERT_TRUE(app->stepUntil([&] { return !spot->IconGrowLoadON; }, 300));
  float high = 0, low = 0;
  // Six hundred steps leave room for the pulse to reach both ends. The exact comparison afterwards
  // holds only if the value is cut off right at 17 and -17.
  for (int i = 0; i < 600; ++i) {
    app->step();
    high = std::max(high, spot->iconGrow);
    low = std::min(low, spot->iconGrow);
  }
  EXPECT_EQ(high, 17);
  EXPECT_EQ(low, -17);
  // Drawn under the quarter-scale matrix: the side on the screen is (S - g) / 4 pixels.
  const engine::GuiElement* icon = nullptr;
  for (const engine::GuiElement& e : engine::Gui::elements())
    if (e.owner == spot && e.kind == engine::GuiKind::Button) icon = &e;
  ASSERT_TRUE(icon);
  // A positive iconGrow makes the icon smaller: at 17 the side is (675 - 17) / 4 = 164.5 pixels,
  // at -17 it is 173.
  EXPECT_NEAR(icon->bounds.width, (spot->rectIconSize - spot->iconGrow) / 4, 0.3);
}

// ---- taps, the spinner, reloads, premium ----

TEST_F(SpotTest, TwoTapsTwoRequestsAndTheSpinnerEnds) {
  make();
  server->script(kAppList, LoopbackReply::text("300,s1"));
  server->script("/android/ad/appspot/s1.png", LoopbackReply::bytes(png()));
  server->script(kAppRedirect, LoopbackReply::text("market://details/?id=x"));
  appSpot* spot = makeAppSpot();
  spot->IconPulseON = false;
  app->stepFor(3);
  ASSERT_TRUE(app->stepUntil([&] { return spot->appSpotShow && !spot->IconGrowLoadON; }, 600));
  app->step();
  tapIcon(spot);
  EXPECT_TRUE(spot->loading);
  // A tap during the spinner is not swallowed: it sends a second request, and both replies open a
  // link.
  tapIcon(spot);
  ASSERT_TRUE(app->stepUntil([&] { return opened().size() == 2; }, 300));
  EXPECT_EQ(requestsTo(kAppRedirect), 2u);
  EXPECT_TRUE(spot->loading);  // the reply does not stop the spinner
  bool spinnerDrawn = false;
  for (const engine::GuiElement& e : engine::Gui::elements())
    spinnerDrawn = spinnerDrawn || (e.owner == spot && e.texture == spot->loadImage.get());
  EXPECT_TRUE(spinnerDrawn);
  app->stepFor(5.1);
  EXPECT_FALSE(spot->loading);
  // A resume ends it at once.
  tapIcon(spot);
  ASSERT_TRUE(spot->loading);
  app->app().setApplicationPaused(true);
  app->app().setApplicationPaused(false);
  EXPECT_FALSE(spot->loading);
}

TEST_F(SpotTest, ReloadsOnlyWhileShownAndNotInPremium) {
  make();
  server->script(kAppList, LoopbackReply::text("11,s1,s2"));
  server->script("/android/ad/appspot/s1.png", LoopbackReply::bytes(png()));
  server->script("/android/ad/appspot/s2.png", LoopbackReply::bytes(png()));
  appSpot* spot = makeAppSpot();
  app->stepFor(3);
  ASSERT_TRUE(app->stepUntil([&] { return spot->appSpotShow; }, 300));
  // The list's number is the pause in seconds between reloads.
  EXPECT_EQ(spot->waitTimeNextReload, 11);
  // Each reload picks again (about every 11 s); the list is asked once.
  app->stepFor(60);
  // With a pause of 11 s, 60 s hold about five reloads; they reuse the list, so one request is
  // enough.
  EXPECT_EQ(requestsTo(kAppList), 1u);
  // A reload logs an event, so an unchanged total over the 30 s of premium, more than two pauses,
  // shows that none took place.
  const size_t before = app->app().service<engine::Analytics>().recorded().size();
  EXPECT_GE(events("appspot").size(), 4u);
  // Premium, also when it starts while shown: nothing drawn, no reload.
  global->premiumApp = true;
  app->step();
  EXPECT_FALSE(iconDrawn(spot));
  app->stepFor(30);
  EXPECT_EQ(app->app().service<engine::Analytics>().recorded().size(), before);
  global->premiumApp = false;
  // Once premium ends, the app spot comes back without being made again.
  app->stepFor(15);
  EXPECT_TRUE(iconDrawn(spot));

  // A list that fails: hidden, no reloads.
  app.reset();
  make();
  // Without a scripted reply the list request fails; it is not repeated in the 40 s that follow.
  server->clearScripts();
  appSpot* hidden = makeAppSpot();
  app->stepFor(40);
  EXPECT_FALSE(hidden->appSpotShow);
  EXPECT_EQ(requestsTo(kAppList), 1u);
}

TEST_F(SpotTest, AFailedReloadKeepsThePictureAndTheName) {
  make();
  server->script(kAppList, LoopbackReply::text("11,s1"));
  server->script("/android/ad/appspot/s1.png", LoopbackReply::bytes(png()));
  server->script(kAppRedirect, LoopbackReply::text("market://details/?id=x"));
  appSpot* spot = makeAppSpot();
  app->stepFor(3);
  ASSERT_TRUE(app->stepUntil([&] { return spot->appSpotShow; }, 300));
  const auto picture = spot->tempImage;
  // The cached copy goes bad and the server loses the picture.
  server->clearScripts();
  server->script(kAppRedirect, LoopbackReply::text("market://details/?id=x"));
  // These bytes do not decode, so the reload turns to the server, which has no picture either.
  write(appCache("s1.png"), {'b', 'a', 'd'});
  app->stepFor(15);
  EXPECT_EQ(spot->tempImage, picture);
  EXPECT_EQ(spot->myPictureName, "s1.png");
  EXPECT_TRUE(iconDrawn(spot));
  // Later reloads load again once the server has it.
  server->script("/android/ad/appspot/s1.png", LoopbackReply::bytes(png(64, 64)));
  // The failed reload has not ended the cycle: the next one falls in this span.
  app->stepFor(15);
  EXPECT_NE(spot->tempImage, picture);
}

TEST_F(SpotTest, SwitchedOffTheLoadIsAbandonedNotRestarted) {
  make();
  server->script(kAppList, LoopbackReply::text("300,s1"));
  server->script("/android/ad/appspot/s1.png", LoopbackReply::bytes(png()));
  appSpot* spot = makeAppSpot();
  // Still inside the first wait, so no request has gone out when the spot is switched off.
  app->stepFor(1);
  spot->obj().setActive(false);  // the rating prompt or the privacy menu is up
  app->stepFor(3);
  spot->obj().setActive(true);
  app->stepFor(10);
  EXPECT_FALSE(spot->appSpotShow);
  EXPECT_EQ(requestsTo(kAppList), 0u);
}

TEST_F(SpotTest, InactiveWithoutSettingsInPremiumAndForOtherPlatforms) {
  // The row without settings comes first, while `global` is still null: make() would not clear a
  // pointer left by an earlier round.
  struct Case {
    const char* name;
    bool settings, premium;
    const char* object;
  } cases[] = {{"no settings object", false, false, "App Spot Android"},
               {"premium", true, true, "App Spot Android"},
               {"another platform", true, false, "App Spot Windows Phone Android"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make({}, c.settings);
    if (global) global->premiumApp = c.premium;
    server->script(kAppList, LoopbackReply::text("300,s1"));
    // The last name also ends in "Android", so looking for that word alone would not keep the spot
    // off.
    makeAppSpot(c.object);
    makeShopSpot(std::string(c.object).replace(0, 3, "Shop"));
    app->stepFor(5);
    EXPECT_EQ(server->requestCount(), 0u);
    app.reset();
  }
}

// ---- the shop spot ----

TEST_F(SpotTest, ShopSpotButtonShowsAndPremiumEndsItForGood) {
  make();
  server->script(kShopList, LoopbackReply::text("11,s1"));
  server->script("/android/ad/shopspot/s1.png", LoopbackReply::bytes(png()));
  shopSpot* shop = makeShopSpot();
  EXPECT_FALSE(buttonImage->obj().activeSelf());
  EXPECT_EQ(buttonImage->color.a, 0);
  // The first wait is 2 s: no event at 1.9 s, one at 2.1 s.
  app->stepFor(1.9);
  EXPECT_TRUE(events("shopspot").empty());
  app->stepFor(0.2);
  EXPECT_EQ(events("shopspot").size(), 1u);  // "show" after the first wait
  // The event comes before the picture: the button stays hidden until the picture has been loaded.
  EXPECT_FALSE(buttonImage->obj().activeSelf());
  ASSERT_TRUE(app->stepUntil([&] { return shop->setShopSpot; }, 300));
  EXPECT_TRUE(buttonImage->obj().activeSelf());
  EXPECT_EQ(buttonImage->color.a, 1);
  EXPECT_EQ(buttonImage->texture, shop->tempImage.get());
  // Every reload logs one "show".
  app->stepFor(24);
  for (const auto& e : events("shopspot")) EXPECT_EQ(e, (engine::AnalyticsEvent{"shopspot", "shopspot", "show"}));
  // Two pauses of 11 s fit into the 24 s, so two reloads join the first event and make three.
  EXPECT_EQ(events("shopspot").size(), 3u);
  global->premiumApp = true;
  app->step();
  EXPECT_FALSE(buttonImage->obj().activeSelf());
  EXPECT_FALSE(shop->shopSpotShow);
  // Unlike the app spot, the shop spot does not return when premium ends, although 30 s would hold
  // two reloads.
  global->premiumApp = false;
  app->stepFor(30);
  EXPECT_FALSE(buttonImage->obj().activeSelf());
  EXPECT_EQ(events("shopspot").size(), 3u);
}

// ---- the pre-downloaders ----

TEST_F(SpotTest, PreDownloadersOncePerRunNamesFirstThenEntriesInOrder) {
  make();
  server->script(kAppList, LoopbackReply::text("7,pawpaddle,s1,s2,../bad"));
  server->script("/android/ad/appspot/s1.png", LoopbackReply::bytes(png()));
  // The slower reply must not change the order: entry 2 still has to be s2.
  server->script("/android/ad/appspot/s2.png", LoopbackReply::bytes(png()).after(0.05));
  server->script(kShopList, LoopbackReply::text("300,t1"));
  server->script("/android/ad/shopspot/t1.png", LoopbackReply::bytes(png()));
  engine::Object::create("App Spot Pre Download")->addComponent<appSpotPreDownload>();
  engine::Object::create("App Spot Pre Download")->addComponent<appSpotPreDownload>();
  engine::Object::create("Shop Spot Pre Download")->addComponent<shopSpotPreDownload>();
  // After this step one of the two app downloaders is gone, so the list is asked once.
  app->step();
  EXPECT_EQ(engine::findObjectsOfType<appSpotPreDownload>().size(), 1u);
  ASSERT_TRUE(app->stepUntil([&] { return !global->appSpotlistArrayAndroid.empty(); }, 600));
  EXPECT_EQ(global->appSpotNumberAndroid, 7);
  EXPECT_EQ(global->appSpotlistArrayAndroid, (std::vector<std::string>{"pawpaddle", "s1", "s2", "../bad"}));
  // The names are stored before the pictures are complete, so a spot can meet a name whose entry
  // is still to come.
  EXPECT_LT(global->appSpotsImgAndroid.size(), 4u);
  ASSERT_TRUE(app->stepUntil([&] { return global->appSpotsImgAndroid.size() == 4; }, 600));
  EXPECT_TRUE(global->appSpotsImgAndroid[0]);   // shipped
  EXPECT_TRUE(global->appSpotsImgAndroid[1]);
  EXPECT_TRUE(global->appSpotsImgAndroid[2]);
  // The entry is kept as null instead of being left out, so that the picture at an index still
  // belongs to the name at that index.
  EXPECT_FALSE(global->appSpotsImgAndroid[3]);  // no plain file name: an empty entry
  EXPECT_EQ(requestsTo(kAppList), 1u);
  ASSERT_TRUE(app->stepUntil([&] { return global->shopSpotsImgAndroid.size() == 1; }, 600));
  EXPECT_EQ(global->shopSpotNumberAndroid, 300);

  // A spot that wakes afterwards shows a stored picture without a request.
  server->clearRequests();
  appSpot* spot = makeAppSpot();
  app->stepFor(3);
  // The pick may fall on the empty fourth entry, which has 7 of the pool's 34 places; then nothing
  // is shown and the filled list is the sign to go on.
  ASSERT_TRUE(app->stepUntil([&] { return spot->appSpotShow || spot->listArrayPrioClean.size() > 0; }, 300));
  app->stepFor(1);
  EXPECT_EQ(server->requestCount(), 0u);
}

TEST_F(SpotTest, PreDownloadersAskNothingInPremiumOrWithoutSettings) {
  // The order matters: the round without settings needs `global` still null.
  for (bool settings : {false, true}) {
    make({}, settings);
    if (global) global->premiumApp = true;
    engine::Object::create("App Spot Pre Download")->addComponent<appSpotPreDownload>();
    engine::Object::create("Shop Spot Pre Download")->addComponent<shopSpotPreDownload>();
    app->stepFor(5);
    EXPECT_EQ(server->requestCount(), 0u);
    app.reset();
  }
}

// ---- the app list ----

TEST_F(SpotTest, AppListOpensStorePagesAndTheBackKeyCloses) {
  make();
  engine::Object* tile = engine::Object::create("Tile");
  tile->addComponent<engine::RectTransform>();
  // Static, so the texture outlives the sprite made from its address.
  static const engine::Texture picture(8, 8);
  // This name, not the argument of a click, gives the second link expected below.
  tile->addComponent<engine::Image>()->sprite = engine::Sprite::of(&picture, "com.quorzel.yarnhop");
  auto* load = tile->addComponent<appListLoadGame>();
  load->onClick("com.quorzel.moonmice");
  load->onClick("");
  EXPECT_EQ(opened(), (std::vector<std::string>{"market://details?id=com.quorzel.moonmice",
                                                "market://details?id=com.quorzel.yarnhop"}));
  engine::Object* close = engine::Object::create("Close");
  close->addComponent<engine::RectTransform>();
  auto* button = close->addComponent<engine::Button>();
  close->addComponent<appListExit>();
  int presses = 0;
  button->onClick.addListener([&] { ++presses; });
  app->step();
  // The back key reaches the button's own onClick; held for one step and released, it counts as
  // one press.
  engine::Input::feedKey(engine::Key::Escape, true);
  app->step();
  engine::Input::feedKey(engine::Key::Escape, false);
  app->step();
  EXPECT_EQ(presses, 1);
}

}  // namespace

namespace {

TEST_F(SpotTest, TheDebugLinesMaskWhatNamesThePlayer) {
  make();
  // Two fields name the player, user_id and build_fingerprint; their values must be masked while
  // app_name and cpus stay readable.
  global->global_app_query = "app_name=whiskerdash&user_id=u42&build_fingerprint=fp/1&cpus=4";
  appSpot* spot = makeAppSpot();
  spot->debugOn = true;
  app->stepFor(3);
  bool seen = false;
  for (const std::string& line : DebugStreamer::messages) {
    EXPECT_EQ(line.find("u42"), std::string::npos) << line;
    EXPECT_EQ(line.find("fp/1"), std::string::npos) << line;
    seen = seen || line == "Appspot: Get Icon List - postQuery: app_name=whiskerdash&user_id=***&build_fingerprint=***&cpus=4";
  }
  // Without this check the loop would also pass on an empty message list.
  EXPECT_TRUE(seen);
}

}  // namespace
