// The promotional picture of the launch scene: where the picture comes from (cache, shipped
// pictures, download, a random cached picture), how it is laid out in portrait and landscape,
// and the tap request. Each scenario checks the fields sent, what is drawn and where the
// launch ends.
#include <cstdio>
#include <fstream>

#include "tests/launch/LaunchSceneFixture.hpp"

namespace {

using engine::GuiElement;
using engine::GuiKind;
using engine::Rect;
using engine::Vec2;

// The two pictures that ship with the game: the portrait one is 320 x 480 and the landscape one
// 480 x 320. The "_landscape" ending marks the orientation here and in the cache.
constexpr const char* kShippedPortrait = "com.quorzel.whiskerdash_pp.jpg";
constexpr const char* kShippedLandscape = "com.quorzel.whiskerdash_pp_landscape.jpg";

// Compares with a tolerance of a thousandth of a pixel, as the layout is worked out in float and
// rounding differs with the order of the steps.
void expectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

class PreAdPicture : public LaunchSceneFixture {};

// ---- where the picture comes from ----

TEST_F(PreAdPicture, ServerDownWithoutCachedPicturesGoesOnWithoutAPicture) {
  // An address that refuses connections, so the picture request fails and the search falls through
  // to the empty cache.
  start(1280, 720, {{"server", "https://refused.test:1"}});
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  EXPECT_TRUE(noRequestObjects());
  EXPECT_EQ(events(), (std::vector<engine::AnalyticsEvent>{{"prepostAd", "prepostad", "pread"}}));
  EXPECT_TRUE(drawn().empty()) << "the launch screen is gone";
}

TEST_F(PreAdPicture, ServerDownShowsARandomCachedPictureOfTheScreensOrientation) {
  server->script(kPicturePath, engine::testing::LoopbackReply::serverError());
  // The cache must be filled before the launch searches it. Of the four files only the second is a
  // candidate that decodes: the first is for portrait, the third holds no picture and the fourth
  // has no fitting name. That makes the random choice predictable.
  beforeBuild = [&] {
    writeCached("com.a.portrait_1.jpg", jpeg(32, 48));
    writeCached("com.b.wide_2_landscape.jpg", jpeg(48, 32));
    writeCached("com.c.broken_3_landscape.jpg", {'n', 'o', 'p', 'e'});  // does not decode: absent
    writeCached("notes_landscape.txt", jpeg(48, 32));                   // no "com." and ".jpg"
  };
  start(1280, 720);
  ASSERT_TRUE(stepUntilPictureShown());
  CallJavaBridge* c = launch();
  EXPECT_EQ(c->myPictureName, "com.b.wide_2_landscape");
  EXPECT_EQ(c->redirect_cache_id, "com.b.wide_2_landscape");
  EXPECT_EQ(c->preAdImage->width(), 48);
  ASSERT_EQ(requestsTo(kPicturePath).size(), 1u);
  EXPECT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("l"));
  EXPECT_EQ(activeScene(), "PrePostAd");
  EXPECT_TRUE(noRequestObjects());
}

// Only the first 1001 fitting names in folder order are candidates. Names before `firstGood`
// hold no picture, so a picture is found only when one at or after it is a candidate.
TEST_F(PreAdPicture, ARandomCachedPictureIsChosenAmongTheFirst1001Names) {
  // Numbers start at 0, so number 1000 is the 1001st name and still a candidate, while 1001 is the
  // first one past the limit.
  struct Row {
    int firstGood;
    bool shown;
  } rows[] = {{1000, true}, {1001, false}};
  const auto good = jpeg(8, 12);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.firstGood);
    server->script(kPicturePath, engine::testing::LoopbackReply::serverError());
    beforeBuild = [&] {
      char name[32];
      for (int i = 0; i < 1500; ++i) {
        std::snprintf(name, sizeof name, "com.p.%04d.jpg", i);
        std::ofstream out(cacheFolder() / name, std::ios::binary);
        if (i >= r.firstGood) out.write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
        else out << "nope";
      }
    };
    // Upright, because names without "_landscape" count as portrait pictures.
    start(720, 1280);
    if (r.shown) {
      ASSERT_TRUE(stepUntilPictureShown());
      // In this row only one candidate decodes, so the random choice has to end at it whatever
      // else it tries.
      EXPECT_EQ(launch()->myPictureName, "com.p.1000");
    } else {
      ASSERT_TRUE(stepUntilScene("MainMenue"));
      EXPECT_FALSE(launch() && launch()->preAdImage);
    }
    // The next row stands for a new run of the game: the app is ended, and then the state that
    // QZSave would carry over is reset.
    app.reset();
    QZSave::resetForNewRun();
  }
}

TEST_F(PreAdPicture, AReplyWithoutAPictureAddressGoesOn) {
  answerPictureRequest("nothing for you today");
  start();
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  ASSERT_EQ(requestsTo(kPicturePath).size(), 1u);
  EXPECT_EQ(server->requestCount(), 1u) << "nothing is downloaded";
  EXPECT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("l"));
  EXPECT_TRUE(noRequestObjects());
}

TEST_F(PreAdPicture, APictureInTheCacheIsShownWithoutADownloadOrAShippedLookup) {
  engine::LogCapture log;
  // The line end must not become part of the name, or the cached file would not be found and a
  // download would follow.
  answerPictureRequest(pictureAddress("com.quorzel.cached_7.jpg") + "\n");
  beforeBuild = [&] { writeCached("com.quorzel.cached_7.jpg", jpeg(40, 60)); };
  start(720, 1280);
  ASSERT_TRUE(stepUntilPictureShown());
  EXPECT_EQ(launch()->preAdImage->height(), 60);
  EXPECT_EQ(launch()->myPictureName, "com.quorzel.cached_7");
  EXPECT_EQ(launch()->redirect_cache_id, "") << "only a random choice sets it";
  EXPECT_EQ(server->requestCount(), 1u);
  EXPECT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("p"));
  EXPECT_TRUE(log.contains("Pread ----- 3 Get Local File: com.quorzel.cached_7.jpg"));
  // The lookup among the shipped pictures writes this text, so its absence shows that the lookup
  // was skipped.
  EXPECT_FALSE(log.contains("found int Resources"));
  EXPECT_TRUE(noRequestObjects());
}

TEST_F(PreAdPicture, AShippedPictureIsShownWhenTheCacheHasNone) {
  engine::LogCapture log;
  answerPictureRequest(pictureAddress(kShippedLandscape));
  start(1280, 720);
  ASSERT_TRUE(stepUntilPictureShown());
  EXPECT_EQ(launch()->preAdImage->width(), 480);
  EXPECT_EQ(launch()->preAdImage->height(), 320);
  EXPECT_EQ(launch()->myPictureName, "com.quorzel.whiskerdash_pp_landscape");
  EXPECT_EQ(server->requestCount(), 1u) << "no download";
  EXPECT_FALSE(engine::Files::exists(cacheFolder() / kShippedLandscape)) << "shipped pictures are not copied";

  // The launch's debug trail, line by line.
  tap({640, 600});
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  std::vector<std::string> trail;
  for (const std::string& line : log.lines())
    if (line.starts_with("Pread")) trail.push_back(line);
  // The name already ends in ".jpg" and the lookup path adds another, so the expected line has the
  // ending twice.
  const std::string shipped = "_QuorzelBasic/pp/" + std::string(kShippedLandscape) + ".jpg";
  // Compared as a whole, so a line that is missing, added or moved fails the test.
  EXPECT_EQ(trail, (std::vector<std::string>{
                       "Pread ----- Start",
                       "Pread -----VDM VERSION: 15\n",
                       "Pread ----- Start at the End",
                       "Pread --- After Web",
                       "Pread ----- myPath exists?: " + cacheFolder().string() + " filename: " + kShippedLandscape,
                       "Pread ----- Prepostad found int Resources???? " + shipped,
                       "Pread ----- Prepostad found in Resources: " + shipped,
                       "Pread --- myloadLevel going NOT through optimizer",
                   }));
}

TEST_F(PreAdPicture, ANewPictureIsDownloadedWithTheSameFormAndCached) {
  // The server prints its reply as a line; its line end, also CR LF, is not part of the name.
  for (const auto& [file, lineEnd] : {std::pair{"com.quorzel.fresh_9_landscape.jpg", ""},
                                      std::pair{"com.quorzel.fresh_10_landscape.jpg", "\r\n"}}) {
    SCOPED_TRACE(file);
    const auto bytes = jpeg(64, 40);
    answerPictureRequest(pictureAddress(file) + lineEnd);
    // Served under the name without a line end. If "\r\n" stayed in the name, the request would
    // not reach this script.
    servePicture(file, bytes);
    start(1280, 720);
    ASSERT_TRUE(stepUntilPictureShown());
    EXPECT_EQ(launch()->preAdImage->width(), 64);
    const auto downloads = requestsTo((std::string("/android/ad/pread/pp/") + file).c_str());
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].method, "POST");
    EXPECT_EQ(downloads[0].form, pictureForm("l"));
    EXPECT_EQ(engine::Files::readBytes(cacheFolder() / file), bytes);
    EXPECT_TRUE(noRequestObjects());
    app.reset();
    QZSave::resetForNewRun();
  }
}

// A run on the manual clock replays: with the same seed, input and server replies the picture
// shows in the same frame, however long the server takes to give the replies.
TEST_F(PreAdPicture, AReplayShowsThePictureInTheSameFrame) {
  using engine::testing::LoopbackReply;
  const auto bytes = jpeg(64, 40);
  std::vector<std::int64_t> shownAt;
  // Both replies take this long, and the download starts only after the first, so the second run
  // waits about 0.6 s of real time in total.
  for (double serverDelay : {0.0, 0.3}) {
    SCOPED_TRACE("replies after " + std::to_string(serverDelay) + " s");
    server->script(kPicturePath, LoopbackReply::text(pictureAddress("com.quorzel.replay_3_landscape.jpg")).after(serverDelay));
    server->script("/android/ad/pread/pp/com.quorzel.replay_3_landscape.jpg",
                   LoopbackReply::bytes(bytes, "image/jpeg").after(serverDelay));
    start(1280, 720, {{"http.manualClockWait", "5"}});  // the game's own wait
    ASSERT_TRUE(stepUntilPictureShown());
    // Frames are compared, not seconds: waiting for the server must not let the manual clock run
    // on.
    shownAt.push_back(app->app().time().frameCount);
    EXPECT_EQ(launch()->preAdImage->width(), 64);
    app.reset();
    QZSave::resetForNewRun();
  }
  EXPECT_EQ(shownAt[0], shownAt[1]);
}

TEST_F(PreAdPicture, AnHttpPictureAddressIsFetchedWithoutTheForm) {
  answerPictureRequest(http("promo.test", "/android/ad/pread/pp/com.quorzel.plain_4_landscape.jpg"));
  servePicture("com.quorzel.plain_4_landscape.jpg", jpeg(50, 30));
  start(1280, 720);
  ASSERT_TRUE(stepUntilPictureShown());
  const auto downloads = requestsTo("/android/ad/pread/pp/com.quorzel.plain_4_landscape.jpg");
  ASSERT_EQ(downloads.size(), 1u);
  // Over https the same download is a POST that carries the device fields; a plain address gets a
  // GET without them.
  EXPECT_EQ(downloads[0].method, "GET");
  EXPECT_FALSE(downloads[0].https);
  EXPECT_TRUE(downloads[0].form.empty()) << "the device query goes only over https";
  EXPECT_TRUE(engine::Files::isFile(cacheFolder() / "com.quorzel.plain_4_landscape.jpg"));
}

TEST_F(PreAdPicture, AFailedDownloadShowsARandomCachedPictureOfAnyOrientation) {
  answerPictureRequest(pictureAddress("com.quorzel.gone_5.jpg"));  // not served: 404
  // The cached picture below is landscape on a portrait screen. After a failed picture request the
  // orientation must fit, but after a failed download it does not matter.
  beforeBuild = [&] { writeCached("com.quorzel.old_1_landscape.jpg", jpeg(60, 40)); };
  start(720, 1280);
  ASSERT_TRUE(stepUntilPictureShown());
  EXPECT_EQ(launch()->myPictureName, "com.quorzel.old_1_landscape");
  EXPECT_EQ(launch()->redirect_cache_id, "com.quorzel.old_1_landscape");
  EXPECT_FALSE(engine::Files::exists(cacheFolder() / "com.quorzel.gone_5.jpg"));
  EXPECT_TRUE(noRequestObjects());
}

TEST_F(PreAdPicture, DownloadedBytesThatAreNoPictureAreNotCached) {
  answerPictureRequest(pictureAddress("com.quorzel.html_6.jpg"));
  // The server answers with success but with text, so it takes a look at the bytes to find that
  // they are no picture.
  server->script("/android/ad/pread/pp/com.quorzel.html_6.jpg",
                 engine::testing::LoopbackReply::text("<html>sorry, we moved</html>"));
  start();
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  EXPECT_EQ(requestsTo("/android/ad/pread/pp/com.quorzel.html_6.jpg").size(), 1u);
  EXPECT_FALSE(engine::Files::exists(cacheFolder() / "com.quorzel.html_6.jpg"));
  EXPECT_TRUE(engine::Files::list(cacheFolder()).empty()) << "no temporary file is left either";
  EXPECT_TRUE(noRequestObjects());
}

TEST_F(PreAdPicture, ACachedFileThatDoesNotDecodeIsReplacedByADownload) {
  const auto bytes = jpeg(30, 45);
  answerPictureRequest(pictureAddress("com.quorzel.torn_8.jpg"));
  servePicture("com.quorzel.torn_8.jpg", bytes);
  // Four bytes that do not decode, under the requested name: the cache has the file, yet the
  // launch goes on to the download, which then overwrites it.
  beforeBuild = [&] { writeCached("com.quorzel.torn_8.jpg", {0xff, 0xd8, 0xff, 0x00}); };
  start(720, 1280);
  ASSERT_TRUE(stepUntilPictureShown());
  EXPECT_EQ(launch()->preAdImage->width(), 30);
  EXPECT_EQ(requestsTo("/android/ad/pread/pp/com.quorzel.torn_8.jpg").size(), 1u);
  EXPECT_EQ(engine::Files::readBytes(cacheFolder() / "com.quorzel.torn_8.jpg"), bytes);
}

TEST_F(PreAdPicture, AnAddressWhoseFileNameIsNotPlainCountsAsMissing) {
  // The first reply has a carriage return in the middle of the name, not at its end, so trimming a
  // line end does not mend it. The second names the parent folder and the third has no file name
  // at all. In each case the launch goes on without a download and without touching the cache.
  const std::string replies[] = {
      pictureAddress("com.quorzel.cr_1.jpg\r.jpg"),  // a carriage return inside the name
      https("promo-ssl.test", "/android/ad/pread/pp/.."),
      https("promo-ssl.test", "/android/ad/pread/pp/"),
  };
  for (const std::string& reply : replies) {
    SCOPED_TRACE(reply);
    // The server lives through the whole loop, so requests of the row before would be counted too.
    server->clearRequests();
    answerPictureRequest(reply);
    start();
    ASSERT_TRUE(stepUntilScene("MainMenue"));
    EXPECT_EQ(server->requestCount(), 1u) << "nothing is downloaded";
    EXPECT_TRUE(engine::Files::list(cacheFolder()).empty());
    EXPECT_TRUE(noRequestObjects());
    app.reset();
    QZSave::resetForNewRun();
  }
}

TEST_F(PreAdPicture, LeavingDuringTheDownloadDestroysTheDownloadRequest) {
  answerPictureRequest(pictureAddress("com.quorzel.slow_2.jpg"));
  server->script("/android/ad/pread/pp/com.quorzel.slow_2.jpg", engine::testing::LoopbackReply::neverAnswer());
  start();
  // Waits until the server has the download request; pressing back earlier would end the launch
  // during the picture request instead.
  ASSERT_TRUE(stepUntil([&] { return requestsTo("/android/ad/pread/pp/com.quorzel.slow_2.jpg").size() == 1; }));
  pressBack();
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->step();
  EXPECT_TRUE(noRequestObjects()) << "the download was kept across loads; leaving still ends it";
}

// How long each request of the launch waits for a silent server before the launch goes on.
TEST_F(PreAdPicture, EachRequestGivesUpAfterItsOwnTimeOut) {
  using engine::testing::LoopbackReply;
  const std::string silent = "/android/ad/pread/pp/silent";
  struct Row {
    const char* name;
    std::function<void()> setUp;  // scripts the server and fills the cache
    std::string watched;          // the request whose time is measured (empty: the tap)
    double timeout;
  };
  // A followed answer is an address that the launch fetches in turn, and here that second request
  // stays silent. Its time-out differs from the first: 2 and 7 seconds for the download, 3 and 7
  // for a tap on a named picture, 8 and 10 for a tap on a random cached one. `timeout` is the
  // limit for the request that hangs.
  const Row rows[] = {
      {"picture request", [&] { server->script(kPicturePath, LoopbackReply::neverAnswer()); }, kPicturePath, 2},
      {"download, first answer",
       [&] {
         answerPictureRequest(pictureAddress("com.quorzel.slow_1.jpg"));
         server->script("/android/ad/pread/pp/com.quorzel.slow_1.jpg", LoopbackReply::neverAnswer());
       },
       "/android/ad/pread/pp/com.quorzel.slow_1.jpg", 2},
      {"download, followed answer",
       [&] {
         answerPictureRequest(pictureAddress("com.quorzel.slow_2.jpg"));
         server->script("/android/ad/pread/pp/com.quorzel.slow_2.jpg",
                        LoopbackReply::address(https("promo-ssl.test", silent)));
         server->script(silent, LoopbackReply::neverAnswer());
       },
       "/android/ad/pread/pp/com.quorzel.slow_2.jpg", 7},
      {"tap on a named picture, first answer",
       [&] {
         answerPictureRequest(pictureAddress(kShippedLandscape));
         server->script(kRedirectPath, LoopbackReply::neverAnswer());
       },
       "", 3},
      {"tap on a named picture, followed answer",
       [&] {
         answerPictureRequest(pictureAddress(kShippedLandscape));
         server->script(kRedirectPath, LoopbackReply::address(https("promo-ssl.test", silent)));
         server->script(silent, LoopbackReply::neverAnswer());
       },
       "", 7},
      {"tap on a random cached picture, first answer",
       [&] {
         server->script(kPicturePath, LoopbackReply::serverError());
         writeCached("com.quorzel.kept_1_landscape.jpg", jpeg(480, 320));
         server->script(kRedirectPath, LoopbackReply::neverAnswer());
       },
       "", 8},
      {"tap on a random cached picture, followed answer",
       [&] {
         server->script(kPicturePath, LoopbackReply::serverError());
         writeCached("com.quorzel.kept_2_landscape.jpg", jpeg(480, 320));
         server->script(kRedirectPath, LoopbackReply::address(https("promo-ssl.test", silent)));
         server->script(silent, LoopbackReply::neverAnswer());
       },
       "", 10},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    server->clearRequests();
    beforeBuild = r.setUp;
    // With frames of 0.05 s the longest wait of 10 s takes about 200 steps, well inside the 2000
    // allowed below.
    start(1280, 720, {}, 0.05);  // coarse frames: the waits are long
    double began = 0;
    if (r.watched.empty()) {
      ASSERT_TRUE(stepUntilPictureShown());
      // Hits "1 Button", which spans y 56.25 to 360 for a picture of 480 x 320.
      tap({640, 200});
      began = now();
    } else {
      ASSERT_TRUE(stepUntil([&] { return !requestsTo(r.watched.c_str()).empty(); }));
      began = now();
    }
    // Brackets the time-out. For 2 s the launch must still be there at 1.75 s and have left by 2.5
    // s; the quarter second before the limit is five frames.
    ASSERT_TRUE(stepUntil([&] { return now() >= began + r.timeout - 0.25; }, 2000));
    EXPECT_FALSE(launch()->hasLeft()) << "still waiting";
    ASSERT_TRUE(stepUntil([&] { return launch()->hasLeft(); }, 20));
    EXPECT_LE(now(), began + r.timeout + 0.5) << "a followed answer adds the first round trip";
    app.reset();
    QZSave::resetForNewRun();
  }
}

// ---- drawing ----

TEST_F(PreAdPicture, TheSpinnerTurnsOneStepPerTenthOfASecondWhileTheServerIsSilent) {
  server->script(kPicturePath, engine::testing::LoopbackReply::neverAnswer());
  start(1280, 720);
  app->step();
  ASSERT_TRUE(spinnerDrawn());
  const float first = launch()->rotAngle;
  // Three frames are 0.05 s, less than the tenth of a second that one step takes. Four more make
  // about 0.117 s, which is enough for one step but not for two.
  app->steps(3);  // 0.05 s of real time
  EXPECT_EQ(launch()->rotAngle, first);
  app->steps(4);
  // A step is 30 degrees, and reaching 360 starts again at 0, so 330 is followed by 0.
  EXPECT_EQ(launch()->rotAngle, first + 30 >= 360 ? 0 : first + 30);
  const GuiElement* spinner = drawnTexture(launch()->loadingImage.get());
  ASSERT_NE(spinner, nullptr);
  // The smaller screen side over the picture's 128 pixels: 720 / 128 = 5.625. A fifth of the
  // scaled size is 144, so the spinner lies at (568, 288).
  const float p = 720.0f / 128.0f;
  expectRect(spinner->rect, {640 - p * 128 * 0.5f / 5, 360 - p * 128 * 0.5f / 5, p * 128 / 5, p * 128 / 5}, "spinner");
  const Vec2 centre = engine::Gui::apply(spinner->matrix, {640, 360});
  EXPECT_NEAR(centre.x, 640, 1e-3) << "turned around the screen's centre";
  EXPECT_NEAR(centre.y, 360, 1e-3);
  EXPECT_FALSE(pictureDrawn());
}

TEST_F(PreAdPicture, AFoundPictureShowsFromItsEleventhPass) {
  answerPictureRequest(pictureAddress(kShippedLandscape));
  start(1280, 720);
  ASSERT_TRUE(stepUntil([&] { return launch()->preAdImage != nullptr; }));
  // The frame that finds the picture already counts as the first pass.
  EXPECT_EQ(launch()->waitFrames, 1);
  EXPECT_TRUE(spinnerDrawn());
  for (int pass = 2; pass <= 10; ++pass) {
    app->step();
    EXPECT_EQ(launch()->waitFrames, pass);
    EXPECT_TRUE(spinnerDrawn()) << pass;
    EXPECT_FALSE(pictureDrawn()) << pass;
  }
  app->step();
  EXPECT_TRUE(pictureDrawn());
  EXPECT_FALSE(spinnerDrawn());
  EXPECT_TRUE(launch()->preadAlreadyShown);
}

TEST_F(PreAdPicture, PortraitLayout) {
  answerPictureRequest(pictureAddress(kShippedPortrait));
  start(720, 1280);
  ASSERT_TRUE(stepUntilPictureShown());
  ASSERT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("p"));
  CallJavaBridge* c = launch();
  // 320 x 480 on 720 x 1280: p = 2.25, the picture's top edge at 640 - 2.25 * 240 = 100.
  const float p = 2.25f;
  // The smaller of 720 / 320 = 2.25 and 1280 / 480 = 2.67, so the picture fits in both directions.
  EXPECT_FLOAT_EQ(c->myProportion, p);
  EXPECT_FLOAT_EQ(c->calculatePosition, 100.0f);

  const std::vector<GuiElement> all = drawn();
  ASSERT_GE(all.size(), 7u);
  // In painting order: background, version label, picture, exit button, the invisible areas.
  EXPECT_EQ(all[0].texture, c->backgroundTexture.get());
  expectRect(all[0].rect, {0, 0, 720, 1280}, "background");
  EXPECT_EQ(all[1].kind, GuiKind::Label);
  EXPECT_EQ(all[1].text, "145.4 15");
  expectRect(all[1].rect, {0, 1280 - 1 - 18, 200, 20}, "version label");  // font size 18
  EXPECT_EQ(all[2].texture, c->preAdImage.get());
  EXPECT_EQ(all[2].scaleMode, engine::ScaleMode::ScaleToFit);
  EXPECT_FALSE(all[2].alphaBlend);
  expectRect(all[2].rect, {0, 0, 720, 1280}, "picture");
  EXPECT_EQ(all[3].texture, c->exitButton.get());
  EXPECT_EQ(all[3].color.a, 1.0f);
  // Distances are picture pixels times p: the button is 45 pixels wide and starts at x = 672.75,
  // which leaves one picture pixel to the right edge and to the top.
  expectRect(all[3].rect, {720 - 21 * p, p, 20 * p, 20 * p}, "exit button");
  expectRect(all[4].rect, {720 - 31 * p, p, 30 * p, 30 * p}, "HHHHHHHHHALO");
  EXPECT_EQ(all[4].text, "HHHHHHHHHALO");
  EXPECT_EQ(all[4].color.a, 0.0f);
  // Runs from the middle of the screen to 100 + 415 * 2.25 = 1033.75, a height of 393.75. "2
  // Button" starts one picture pixel lower, at 1036, and reaches past the bottom edge.
  expectRect(all[5].rect, {0, 640, 720, 100 - 640 + 415 * p}, "1 Button");
  EXPECT_EQ(all[5].text, "1 Button");
  expectRect(all[6].rect, {0, 100 + 416 * p, 720, 1280}, "2 Button");
  EXPECT_EQ(all[6].text, "2 Button");
  for (const GuiElement& e : all) EXPECT_EQ(e.depth, 0);

  // The lower part of the picture leaves the launch scene.
  tap({360, 1200});
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  EXPECT_EQ(server->requestCount(), 1u) << "no tap request";
}

TEST_F(PreAdPicture, LandscapeLayout) {
  answerPictureRequest(pictureAddress(kShippedLandscape));
  start(1280, 720);
  ASSERT_TRUE(stepUntilPictureShown());
  ASSERT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("l"));
  CallJavaBridge* c = launch();
  // Here the height decides: 720 / 320 = 2.25 is less than 1280 / 480 = 2.67.
  const float p = 2.25f;  // 480 x 320 on 1280 x 720
  EXPECT_FLOAT_EQ(c->myProportion, p);
  ASSERT_EQ(engine::Gui::find("HHHHHHHHHALO"), nullptr) << "portrait only";
  const auto labels = engine::Gui::elements(GuiKind::Label);
  ASSERT_EQ(labels.size(), 1u);
  expectRect(labels[0].rect, {1280 - 7 * 18, 720, 200, 50}, "version label");
  // Turned by 90 degrees around the bottom-right corner: it reads downwards along the right
  // edge, starting 7 font sizes above the bottom.
  const Vec2 labelStart = engine::Gui::apply(labels[0].matrix, {1280 - 7 * 18, 720});
  EXPECT_NEAR(labelStart.x, 1280, 1e-3);
  EXPECT_NEAR(labelStart.y, 720 - 7 * 18, 1e-3);
  const Vec2 labelRun = engine::Gui::apply(labels[0].matrix, {1280 - 7 * 18 + 100, 720});
  EXPECT_NEAR(labelRun.x, 1280, 1e-3);
  EXPECT_NEAR(labelRun.y, 720 - 7 * 18 + 100, 1e-3);
  expectRect(drawnWith(c->exitButton.get())->rect, {1280 - 21 * p, p, 20 * p, 20 * p}, "exit button");
  // The upper half without its top 56.25 pixels, so this area begins below the exit button, which
  // ends at 47.25.
  expectRect(engine::Gui::find("1 Button")->rect, {0, 25 * p, 1280, 360 - 25 * p}, "1 Button");
  expectRect(engine::Gui::find("2 Button")->rect, {0, 360, 1280, 360}, "2 Button");

  // The exit button leaves.
  tap({1280 - 11 * p, 11 * p});
  ASSERT_TRUE(stepUntilScene("MainMenue"));
}

TEST_F(PreAdPicture, ATallPortraitPictureLeavesOnlyTheExitAreas) {
  answerPictureRequest(pictureAddress("com.quorzel.tall_1.jpg"));
  // 400 x 900 scales by 1280 / 900 = 1.42 and fills the height, so its top edge is at 0 and "1
  // Button" gets a height of 415 * 1.42 - 640, about -50.
  servePicture("com.quorzel.tall_1.jpg", jpeg(400, 900));
  start(720, 1280);
  ASSERT_TRUE(stepUntilPictureShown());
  EXPECT_LT(engine::Gui::find("1 Button")->rect.height, 0.0f);
  // "2 Button" begins at about 592 for this picture, so the tap at 641 falls on it and leaves.
  tap({360, 641});  // below the middle, where "1 Button" would start
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  EXPECT_TRUE(requestsTo(kRedirectPath).empty()) << "a rectangle of negative height takes no taps";
}

// ---- the tap request ----

TEST_F(PreAdPicture, ATapOnThePictureOpensTheStoreLink) {
  answerPictureRequest(pictureAddress(kShippedLandscape));
  // The address has a slash before the question mark, which is taken out before opening; the
  // expected URL below has none.
  server->script(kRedirectPath, engine::testing::LoopbackReply::text("market://details/?id=com.quorzel.other"));
  start(1280, 720);
  ASSERT_TRUE(stepUntilPictureShown());
  tap({640, 200});
  ASSERT_TRUE(stepUntilScene("MainMenue"));

  const auto taps = requestsTo(kRedirectPath);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].query, "com.quorzel.whiskerdash_pp") << "the picture name without _landscape";
  // The fields are compared in order: those of the picture request first, then the two the tap
  // adds. The last is empty because the server named the picture and it was not picked at random.
  Fields expected = pictureForm("l");
  expected.push_back({"pl", "y"});
  expected.push_back({"redirect_cache_id", ""});
  EXPECT_EQ(taps[0].form, expected);

  const auto& opened = engine::UrlOpener::global().requests();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].url, "market://details?id=com.quorzel.other");
  EXPECT_TRUE(opened[0].accepted);
  EXPECT_EQ(events(), (std::vector<engine::AnalyticsEvent>{{"prepostAd", "prepostad", "pread"},
                                                            {"prepostAd", "pread_click", "id=com.quorzel.other"}}));
  EXPECT_TRUE(noRequestObjects());
}

TEST_F(PreAdPicture, ATapReplyThatIsNoWebOrStoreAddressIsNotOpened) {
  answerPictureRequest(pictureAddress(kShippedLandscape));
  server->script(kRedirectPath, engine::testing::LoopbackReply::text("file:///etc/passwd"));
  start(1280, 720);
  ASSERT_TRUE(stepUntilPictureShown());
  tap({640, 200});
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  const auto& opened = engine::UrlOpener::global().requests();
  // The opener records the request even though it refuses it, so the list has one entry.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_FALSE(opened[0].accepted);
  EXPECT_FALSE(opened[0].launched);
}

TEST_F(PreAdPicture, ATapOnARandomCachedPictureSendsItsName) {
  server->script(kPicturePath, engine::testing::LoopbackReply::serverError());
  server->script(kRedirectPath, engine::testing::LoopbackReply::serverError());
  beforeBuild = [&] { writeCached("com.quorzel.kept_3_landscape.jpg", jpeg(480, 320)); };
  start(1280, 720);
  ASSERT_TRUE(stepUntilPictureShown());
  tap({640, 200});
  ASSERT_TRUE(stepUntilScene("MainMenue")) << "a failed tap request still goes on";
  const auto taps = requestsTo(kRedirectPath);
  ASSERT_EQ(taps.size(), 1u);
  // The query drops "_landscape", while `redirect_cache_id` keeps the full name without ".jpg".
  EXPECT_EQ(taps[0].query, "com.quorzel.kept_3");
  EXPECT_EQ(taps[0].field("redirect_cache_id"), "com.quorzel.kept_3_landscape");
  // A failed request gives no address, so nothing is handed to the opener.
  EXPECT_TRUE(engine::UrlOpener::global().requests().empty());
}

}  // namespace
