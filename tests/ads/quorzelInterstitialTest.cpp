// The house interstitial: where each picture comes from (cache, shipped resource, server) by
// screen shape and orientation, unsafe and undecodable replies, the zoom, closing and the tap.
#include "tests/ads/AdServiceFixture.hpp"

#include <fstream>

#include "engine/platform/UrlOpener.hpp"

using engine::ScreenOrientation;
using engine::testing::LoopbackReply;

namespace {

class HouseTest : public AdServiceFixture {
 protected:
  std::filesystem::path cached(const std::string& name) { return QZSave::createdirectories("interstitial") / name; }
  void writeCached(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(cached(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // The house interstitial switched on with the order request failing; steps until it has
  // settled.
  void load() {
    startUp();
    app->steps(120);
  }
};

TEST_F(HouseTest, PictureSourcesByScreen) {
  struct Case {
    const char* name;
    int width, height;
    std::optional<ScreenOrientation> orientation;
    bool autorotate;
    bool cachedLandscape, cachedPortrait;
    const char* id;
    bool landscape, portrait;                 // pictures loaded
    std::vector<std::string> downloads;       // picture paths asked of the server
  } cases[] = {
      {"landscape phone", 1280, 720, std::nullopt, false, false, false, "hid1", true, false, {"/l.jpg"}},
      {"portrait phone", 720, 1280, std::nullopt, false, false, false, "hid1", false, true, {"/p.jpg"}},
      {"autorotate both", 1280, 720, std::nullopt, true, false, false, "hid1", true, true, {"/l.jpg", "/p.jpg"}},
      {"landscape cached", 1280, 720, std::nullopt, false, true, false, "hid1", true, false, {}},
      {"portrait cached", 720, 1280, ScreenOrientation::Portrait, false, false, true, "hid1", false, true, {}},
      {"shipped resource", 1280, 720, std::nullopt, true, false, false, "whiskerdash_house", true, true, {}},
      {"square under auto-rotation", 800, 800, ScreenOrientation::AutoRotation, false, false, false, "hid1", false,
       false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make({"quorzelinterstitial"},
         {{"screen.width", std::to_string(c.width)}, {"screen.height", std::to_string(c.height)}});
    if (c.orientation) engine::Screen::setOrientation(*c.orientation);
    house->autoRotateScreenOrientation = c.autorotate;
    servePictures(c.id);
    if (c.cachedLandscape) writeCached(std::string(c.id) + "_landscape.jpg", jpeg(16, 9));
    if (c.cachedPortrait) writeCached(std::string(c.id) + ".jpg", jpeg(9, 16));
    load();
    EXPECT_EQ(bool(house->ImageLandscape), c.landscape);
    EXPECT_EQ(bool(house->ImagePortrait), c.portrait);
    EXPECT_EQ(house->isReady, c.landscape || c.portrait ? c.id : "");
    std::vector<std::string> downloads;
    for (const auto& r : server->requests())
      if (r.path == "/l.jpg" || r.path == "/p.jpg") downloads.push_back(r.path);
    EXPECT_EQ(downloads, c.downloads);
    for (const std::string& d : c.downloads)
      EXPECT_TRUE(std::filesystem::exists(cached(std::string(c.id) + (d == "/l.jpg" ? "_landscape.jpg" : ".jpg"))));
    if (c.landscape && c.portrait) {
      EXPECT_EQ(house->orientation, "Autorotate");
    }
    app.reset();
  }
}

TEST_F(HouseTest, UndecodableCacheIsReplacedAndHttpPicturesGoWithoutTheForm) {
  make();
  server->script(kHouseList, LoopbackReply::text("hid7\xC2\xA7x\xC2\xA7" + http("localhost", "/p.jpg") +
                                                 "\xC2\xA7x\xC2\xA7" + http("localhost", "/l.jpg")));
  server->script("/l.jpg", LoopbackReply::bytes(jpeg(16, 9)));
  writeCached("hid7_landscape.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'});
  load();
  EXPECT_EQ(house->isReady, "hid7");
  const auto pictures = server->requestsTo("/l.jpg");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].method, "GET");  // the device query never travels in clear
  EXPECT_TRUE(pictures[0].form.empty());
  std::ifstream in(cached("hid7_landscape.jpg"), std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, jpeg(16, 9));  // the broken copy was replaced
}

TEST_F(HouseTest, ShortRepliesAndPremiumLoadNothing) {
  make();
  server->script(kHouseList, LoopbackReply::text("hid1\xC2\xA7x\xC2\xA7y"));
  load();
  EXPECT_TRUE(house->isReady.empty());
  app.reset();

  make();
  global->premiumApp = true;
  servePictures();
  load();
  EXPECT_TRUE(house->isReady.empty());
  EXPECT_TRUE(server->requestsTo(kHouseList).empty());
}

TEST_F(HouseTest, CloseButtonAfterTheZoomAndTapOpensTheRedirect) {
  make();
  servePictures();
  server->script("/android/ad/interstitial/interstitial_redirect_orvel.pl",
                 LoopbackReply::text("market://details/?id=com.quorzel.other"));
  load();
  ASSERT_EQ(house->isReady, "hid42");
  engine::UrlOpener::global().clearRequests();
  ask();
  ASSERT_TRUE(app->stepUntil([&] { return house->readyToShow; }, 600));
  // A tap before the zoom has ended does nothing.
  engine::Input::feedMouse(300, 300, true);
  app->step();
  engine::Input::feedMouse(300, 300, false);
  app->step();
  app->stepFor(1.5);
  EXPECT_EQ(house->sizeInterstitial, 1.0f);
  EXPECT_TRUE(server->requestsTo("/android/ad/interstitial/interstitial_redirect_orvel.pl").empty());
  // A tap on the picture asks for the page; the interstitial stays.
  engine::Input::feedMouse(300, 300, true);
  app->step();
  engine::Input::feedMouse(300, 300, false);
  app->step();
  ASSERT_TRUE(app->stepUntil([&] { return !engine::UrlOpener::global().requests().empty(); }, 600));
  EXPECT_EQ(engine::UrlOpener::global().requests()[0].url, "market://details?id=com.quorzel.other");
  const auto redirect = server->requestsTo("/android/ad/interstitial/interstitial_redirect_orvel.pl");
  ASSERT_EQ(redirect.size(), 1u);
  EXPECT_EQ(redirect[0].query, "hid42");
  EXPECT_EQ(redirect[0].field("quorzeladid"), "hid42");
  EXPECT_TRUE(house->readyToShow);
  EXPECT_TRUE(probe->answers.empty());
  // The close area (its larger invisible part) closes without another page.
  engine::Input::feedMouse(1280 - 80, 20, true);
  app->step();
  engine::Input::feedMouse(1280 - 80, 20, false);
  app->step();
  EXPECT_FALSE(house->readyToShow);
  EXPECT_EQ(probe->answers, std::vector<bool>{true});
  EXPECT_EQ(engine::UrlOpener::global().requests().size(), 1u);
  // It loads its next picture at once.
  app->steps(60);
  EXPECT_EQ(server->requestsTo(kHouseList).size(), 2u);
}

TEST_F(HouseTest, OtherOrientationPictureIsDrawnFittedWhenTheScreenTurned) {
  make();
  servePictures();
  load();
  ask();
  ASSERT_TRUE(app->stepUntil([&] { return house->readyToShow; }, 600));
  engine::Screen::setOrientation(ScreenOrientation::Portrait);  // only the landscape picture is loaded
  app->stepFor(1.5);
  const auto textures = engine::Gui::elements(engine::GuiKind::Texture);
  const bool drawn = std::any_of(textures.begin(), textures.end(),
                                 [&](const engine::GuiElement& e) { return e.texture == house->ImageLandscape.get(); });
  EXPECT_TRUE(drawn);
  engine::Input::feedKey(engine::Key::Escape, true);
  app->step();
  engine::Input::feedKey(engine::Key::Escape, false);
  app->step();
  EXPECT_EQ(probe->answers, std::vector<bool>{true});
}

}  // namespace

namespace {

// Turning the screen away from the loaded picture re-arms the interstitial: it loads both
// pictures from then on.
TEST_F(HouseTest, TurningAwayFromTheLoadedPictureLoadsBoth) {
  make();
  servePictures();
  load();
  ASSERT_EQ(house->isReady, "hid42");
  ASSERT_EQ(house->orientation, "Landscape");
  engine::Screen::get().setWindowSize(720, 1280);
  app->steps(120);
  EXPECT_TRUE(house->autoRotateScreenOrientation);
  EXPECT_EQ(house->isReady, "hid42");
  EXPECT_TRUE(house->ImagePortrait && house->ImageLandscape);
  EXPECT_EQ(house->orientation, "Autorotate");
  EXPECT_EQ(server->requestsTo(kHouseList).size(), 2u);
}

}  // namespace
