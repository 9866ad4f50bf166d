// The game's launch scene from the build list: what it holds, how the app leaves it with and
// without a promotion server, and the ball that explodes while the device is measured.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/PhoneServices.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/About.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/CheckOptimization.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/Peformance.hpp"
#include "launch/QZBasicMeshExploder.hpp"
#include "launch/QZBasicMeshExplosion.hpp"
#include "launch/QZExplode.hpp"
#include "launch/QZSave.hpp"
#include "launch/StartOptimization.hpp"
#include "launch/loadingActivityIndicator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Screen.hpp"
#include "scenes/BuildList.hpp"
#include "ads/AdPlayer.hpp"
#include "ads/quorzelInterstitial.hpp"
#include "ads/quorzelNoConnection.hpp"
#include "tests/scenes/LaunchRoadFixture.hpp"

namespace {

// Runs the real launch scene from the build list inside a scripted app, and lets frames pass until
// the state under test appears. startGame and stepUntilScene come from LaunchRoadFixture and cover
// a first launch. startAgain covers a later pass, where the shared settings object already exists.
// The two look-ups search the live scene on each call instead of caching, because a scene load
// destroys what they find.
class PrePostAdScene : public LaunchRoadFixture {
 protected:
  // As startGame, with the shared settings object already there from an earlier launch pass
  // (so this one runs as "postad"), its device-speed state set to `slow`.
  void startAgain(bool slow, Settings extra = {}) {
    // The order matters: the app must exist before its services and build list are set up, and
    // both must be in place before scene 0 loads. The kept object also has to precede the load,
    // since its presence is what turns the pass into "postad".
    makeApp(std::move(extra), 1.0 / 60.0);
    engine::installUiServices(app->app());
    scenes::registerBuildList(app->scenes());
    engine::Object* kept = engine::Object::create(std::string(GlobalVariables::kObjectName));
    kept->addComponent<GlobalVariables>()->optimizeAppSlow = slow;
    // Without this the load of scene 0 would destroy the object, and the launch would run as a
    // first pass.
    engine::dontDestroyOnLoad(kept);
    app->scenes().loadScene(0);
    // One frame is enough for the scene to be live, so callers can look for the explosion straight
    // after this method returns.
    app->step();
  }
  // Null while no explosion is playing, so the same look-up serves tests for its presence and for
  // its absence.
  static engine::Object* explosion() { return engine::find(CheckOptimization::kExplosionObject); }
  // Returns null once the launch scene has been left, because "PreAd" goes with it. A condition
  // that is polled across the scene change has to test the result before using it.
  CallJavaBridge* launch() {
    engine::Object* o = engine::find("PreAd");
    return o ? o->getComponent<CallJavaBridge>() : nullptr;
  }
};

TEST_F(PrePostAdScene, APhoneCallPausesTheSoundForTheWholeRun) {
  startGame({{"network.reachable", "0"}});
  // The call is posted only after the launch scene is gone, so a pause can come only from
  // something that outlived the load.
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  auto& phone = app->app().service<engine::PhonePlatform>();
  // State "2" pauses the sound and "0" releases it. A frame runs after each post before the flag
  // is read.
  phone.postCallState("2");
  app->step();
  EXPECT_TRUE(engine::AudioListener::pause()) << "the shared settings object hears the call in the next scene";
  phone.postCallState("0");
  app->step();
  EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(PrePostAdScene, BuildIndexZeroIsTheLaunchSceneWithTheGamesIdentity) {
  startGame({{"network.reachable", "0"}});
  EXPECT_EQ(app->scenes().activeScene().name, "PrePostAd");
  EXPECT_EQ(app->scenes().activeScene().buildIndex, 0);
  EXPECT_EQ(app->scenes().sceneName(1), "MainMenue");
  ASSERT_NE(engine::find("About"), nullptr);
  EXPECT_NE(engine::find("About")->getComponent<About>(), nullptr);
  CallJavaBridge* c = launch();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->myAppName, "whiskerdash");
  EXPECT_EQ(c->myBundleIdentifierAndroid, "com.quorzel.whiskerdash");
  EXPECT_EQ(c->myAppVersion, "1.0");
  EXPECT_EQ(c->myBundleVersionCode, 1);
  EXPECT_EQ(c->nextLevel, 1);
  EXPECT_TRUE(c->useOptimizer);
  EXPECT_TRUE(c->ageVerification);
  EXPECT_FALSE(c->premiumApp);
  EXPECT_FALSE(c->familyApp);
  // Fatal on purpose: the next line goes through loadingImage, which must be set by then.
  ASSERT_TRUE(c->loadingImage && c->exitButton && c->backgroundTexture);
  EXPECT_FALSE(c->loadingImage->empty());
  GlobalVariables* shared = GlobalVariables::find();
  ASSERT_NE(shared, nullptr);
  // "pread" marks a first launch. With a settings object left from an earlier pass the same field
  // reads "postad", as the fade test below checks.
  EXPECT_EQ(shared->global_postpread, "pread");
  EXPECT_EQ(shared->global_app_name, "whiskerdash");
}

TEST_F(PrePostAdScene, TheLaunchSceneMeasuresUnderItsOwnCameraAndSharesItsSpinnerPicture) {
  startGame({{"network.reachable", "0"}});
  engine::Object* o = engine::find("Optimize Screen Resolution");
  ASSERT_NE(o, nullptr);
  auto* optimizer = o->getComponent<OptimizeScreen>();
  ASSERT_NE(optimizer, nullptr);
  EXPECT_NE(o->getComponent<Peformance>(), nullptr);
  EXPECT_TRUE(optimizer->androidLowActive && optimizer->androidMiddleActive && optimizer->androidHighActive);
  EXPECT_EQ(optimizer->loadImage, launch()->loadingImage) << "one painted spinner for every overlay";
  EXPECT_TRUE(optimizer->backgroundTexture);
  ASSERT_NE(engine::find("Check Optimization"), nullptr);
  EXPECT_NE(engine::find("Check Optimization")->getComponent<CheckOptimization>(), nullptr);
  engine::Object* stage = engine::find("Background Screen Optimizer");
  ASSERT_NE(stage, nullptr);
  // The search covers the children of the stage, so the camera and light may sit on child objects
  // and still satisfy the test.
  EXPECT_NE(stage->getComponentInChildren<engine::Camera>(), nullptr);
  EXPECT_NE(stage->getComponentInChildren<engine::Light>(), nullptr);
  engine::Object* indicator = engine::find("Loading Indicator");
  ASSERT_NE(indicator, nullptr);
  auto* spinner = indicator->getComponent<loadingActivityIndicator>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_FALSE(spinner->enabled()) << "off until the launch goes on";
  EXPECT_EQ(spinner->loadImage, launch()->loadingImage);
  EXPECT_TRUE(spinner->backgroundTexture);
  EXPECT_NE(spinner->myFont, nullptr);
}

TEST_F(PrePostAdScene, ASlowDeviceOpensTheMainMenuAtHalfResolution) {
  // The second argument is the frame time: 0.055 s is about 18 frames a second, against the 60
  // that startAgain uses. That slowness is what makes the launch choose the smaller size.
  startGame({{"server", ""}, {"network.reachable", "0"}}, 0.055);
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->steps(30);
  // Half of 1280 by 720 on each side, which leaves a quarter of the pixels.
  EXPECT_EQ(engine::Screen::width(), 640);
  EXPECT_EQ(engine::Screen::height(), 360);
  engine::Object* o = engine::find("Optimize Screen Resolution");
  ASSERT_NE(o, nullptr);
  EXPECT_NE(o->getComponent<StartOptimization>(), nullptr);
  EXPECT_TRUE(o->getComponent<OptimizeScreen>()->optimizeAppSlow);
}

TEST_F(PrePostAdScene, WithoutAServerTheLaunchGoesOnToTheMainMenu) {
  startGame({{"server", ""}, {"network.reachable", "0"}});
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  EXPECT_NE(GlobalVariables::find(), nullptr) << "the shared settings live on";
  // The launch controller is not kept across loads; only what it wrote to the shared settings
  // reaches the menu.
  EXPECT_EQ(engine::find("PreAd"), nullptr);
}

TEST_F(PrePostAdScene, WithAServerItsPictureIsShownUntilThePlayerGoesOn) {
  // The reply is scripted before the game starts because the request goes out during the launch.
  // Its body is itself an address, from which the launch then fetches the picture.
  server->script("/android/ad/pread/pread.pl",
                 engine::testing::LoopbackReply::text(
                     https("promo-ssl.test", "/android/ad/pread/pp/com.quorzel.whiskerdash_pp_landscape.jpg")));
  startGame();
  // launch() comes first in the condition because it can be null. Both the picture and its button
  // must exist before the tap, or there would be nothing to receive it.
  ASSERT_TRUE(app->stepUntil(
      [&] { return launch() && launch()->preAdImage && engine::Gui::find("2 Button") != nullptr; }, 1500));
  EXPECT_EQ(launch()->preAdImage->width(), 480) << "the shipped landscape picture";
  const auto requests = server->requestsTo("/android/ad/pread/pread.pl");
  // Fatal, so that requests[0] is not read from an empty list. It also shows that waiting for the
  // picture does not repeat the request.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].field("app_name"), "whiskerdash");
  EXPECT_EQ(requests[0].field("app_id"), "com.quorzel.whiskerdash");
  EXPECT_EQ(requests[0].field("app_code"), "1");
  EXPECT_EQ(requests[0].field("vaqz"), "145.4");
  EXPECT_EQ(requests[0].field("r_adtype"), "l");
  // On the 1280 by 720 screen this point is in the middle across and below half height (600
  // against 360), in the part of the picture that leads onwards.
  engine::Input::get().play(engine::InputScript().tap(0, {640, 600}));
  ASSERT_TRUE(stepUntilScene("MainMenue"));
}

TEST_F(PrePostAdScene, AnOrangeAndCreamBallWaitsToExplodeInFrontOfTheLaunchCamera) {
  makeApp({{"network.reachable", "0"}}, 1.0 / 60.0);
  engine::installUiServices(app->app());
  scenes::buildPrePostAd();  // built in place, to look at the ball before its first frame
  engine::Object* ball = engine::find("Exploding Object");
  ASSERT_NE(ball, nullptr);
  engine::Object* stage = engine::find("Background Screen Optimizer");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(ball->parent(), stage);
  engine::Camera* camera = stage->getComponentInChildren<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  // The dot product of two unit vectors is the cosine of the angle between them, so more than 0.99
  // allows about 8 degrees off the viewing axis. A ball placed exactly at the camera would fail
  // too, as normalizing a zero vector gives no usable direction.
  const engine::Vec3 toBall = ball->position() - camera->obj().position();
  EXPECT_GT(glm::dot(glm::normalize(toBall), camera->obj().forward()), 0.99f) << "straight ahead";

  const auto& mesh = ball->getComponent<engine::MeshFilter>()->sharedMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->subMeshCount(), 2);
  EXPECT_GE(mesh->triangleCount(), 2000);
  EXPECT_LE(mesh->triangleCount(), 10922) << "within one visual explosion";
  // Every face looks outwards (clockwise seen from outside).
  const auto& v = mesh->vertices();
  // Counts bad faces instead of asserting on each, so a wrongly wound mesh gives one failure and
  // not thousands.
  int inward = 0;
  for (int s = 0; s < 2; ++s) {
    const auto& list = mesh->triangles(s);
    EXPECT_FALSE(list.empty());
    // Written as t + 2 < size because size is unsigned: size - 2 would wrap round for an empty
    // list. A leftover of one or two indices is skipped.
    for (size_t t = 0; t + 2 < list.size(); t += 3) {
      const engine::Vec3 &a = v[size_t(list[t])], &b = v[size_t(list[t + 1])], &c = v[size_t(list[t + 2])];
      // With the ball centred on its own origin, a + b + c points outwards, so an outward normal
      // gives a positive product. For a=(1,0,0), b=(0,1,0), c=(0,0,1) the normal is (1,1,1) and
      // the product 3; swapping b and c gives -3 and is counted. The <= also catches triangles
      // without area.
      inward += glm::dot(glm::cross(b - a, c - a), a + b + c) <= 0;
    }
  }
  EXPECT_EQ(inward, 0);

  const auto& materials = ball->getComponent<engine::MeshRenderer>()->sharedMaterials();
  // One material for each of the two submeshes; the fatal check also covers the indexing of [0]
  // and [1] below.
  ASSERT_EQ(materials.size(), 2u);
  for (const auto& m : materials) EXPECT_EQ(m->shader()->name(), "Diffuse") << m->name;
  const engine::Color orange = materials[0]->color, cream = materials[1]->color;
  // Compares the order of the channels instead of exact values, so the shade can be tuned without
  // touching the test.
  EXPECT_TRUE(orange.r > orange.g && orange.g > orange.b) << "orange";
  EXPECT_TRUE(cream.r > 0.9f && cream.g > 0.85f && cream.b > 0.7f) << "cream";

  auto* exploder = ball->getComponent<QZBasicMeshExploder>();
  ASSERT_NE(exploder, nullptr);
  EXPECT_EQ(exploder->type, ExplosionType::Visual);
  // Wait and fade add up to 0.5 + 2.0 = 2.5 s, the life span that the post-ad test below measures.
  // Changing either value means changing the times there.
  EXPECT_EQ(exploder->fadeWaitTime, 0.5f);
  EXPECT_EQ(exploder->fadeTime, 2.0f);
  EXPECT_NE(ball->getComponent<QZExplode>(), nullptr);
}

TEST_F(PrePostAdScene, TheExplosionPlaysFromTheFirstFrameUntilTheTenthCountedFrame) {
  startGame({{"network.reachable", "0"}});
  ASSERT_NE(explosion(), nullptr) << "exploded on the first frame";
  // Inactive objects are searched as well, so a ball that was merely hidden would fail here.
  EXPECT_EQ(engine::findIncludingInactive("Exploding Object"), nullptr) << "the ball itself is gone";
  auto* pieces = explosion()->getComponent<QZBasicMeshExplosion>();
  ASSERT_NE(pieces, nullptr);
  EXPECT_EQ(pieces->mesh->subMeshCount(), 2);
  engine::Object* counter = engine::find("Check Optimization");
  ASSERT_NE(counter, nullptr);
  // A handle and not a raw pointer, because the component is destroyed during the test and the
  // handle then turns false.
  engine::Handle<CheckOptimization> check = counter->getComponent<CheckOptimization>();
  // Frames counted so far: the explosion stays through the ninth and goes with the tenth.
  while (check && 10 - check->passedFrames < 9) {
    app->step();
    ASSERT_NE(explosion(), nullptr) << "still playing after " << 10 - check->passedFrames << " counted frames";
  }
  ASSERT_TRUE(check);
  EXPECT_EQ(check->passedFrames, 1);
  app->step();
  EXPECT_FALSE(check);
  EXPECT_EQ(explosion(), nullptr) << "removed on the tenth counted frame";
}

TEST_F(PrePostAdScene, OnADeviceKnownSlowTheBallNeverExplodes) {
  startAgain(true, {{"server", ""}, {"network.reachable", "0"}});
  // Looks before each of up to 30 frames, so even an explosion lasting a single frame is noticed.
  // A quit request ends the loop early, and the check after it covers the last step.
  for (int i = 0; i < 30 && !app->app().quitRequested(); ++i) {
    EXPECT_EQ(explosion(), nullptr);
    app->step();
  }
  EXPECT_EQ(explosion(), nullptr);
}

TEST_F(PrePostAdScene, OnThePostAdPassTheExplosionFadesByItself) {
  startAgain(false, {{"network.reachable", "0"}});
  // Confirms that the launch really took the second road; on a first pass the frame counter, not
  // the fade, would end the explosion.
  ASSERT_EQ(GlobalVariables::find()->global_postpread, "postad");
  engine::Handle<engine::Object> playing = explosion();
  ASSERT_TRUE(playing);
  // The frame counter does not count on this pass; the fade ends the explosion after 2.5 s.
  app->stepFor(2.3);
  EXPECT_TRUE(playing);
  // 2.3 + 0.4 = 2.7 s lies past the 2.5 s of wait and fade, while the check before it at 2.3 s
  // lies inside. The two checks therefore bracket the end.
  app->stepFor(0.4);
  EXPECT_FALSE(playing);
}

TEST_F(PrePostAdScene, EveryLaunchPassExplodesTheSameBallPreparedOnce) {
  startGame({{"network.reachable", "0"}});
  ASSERT_NE(explosion(), nullptr);
  // Taken before the app is torn down, since the explosion that carries it goes with the app.
  // Finding the same start mesh in a second app shows that the preparation is shared beyond one
  // app's life.
  const auto first = explosion()->getComponent<QZBasicMeshExplosion>()->preparation.startMesh;
  app.reset();
  startAgain(false, {{"network.reachable", "0"}});
  ASSERT_NE(explosion(), nullptr);
  EXPECT_EQ(explosion()->getComponent<QZBasicMeshExplosion>()->preparation.startMesh, first);
}

}  // namespace

namespace {

// The launch scene carries the full-screen ad service; it stays across loads as one service,
// and a consent withdrawal (moving it into the active scene, then loading the launch scene)
// gives a fresh one.
TEST_F(PrePostAdScene, TheAdServiceIsKeptOnceAndMadeAfreshAfterAWithdrawal) {
  startGame({{"network.reachable", "0"}});
  engine::Object* ads = engine::find("QuorzelVideoAds");
  ASSERT_NE(ads, nullptr);
  AdPlayer* service = ads->getComponent<AdPlayer>();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->adOrder.size(), 30u);
  EXPECT_EQ(service->adOrder[0], "admobincentive");
  EXPECT_EQ(service->adOrder[3], "quorzelinterstitial");
  EXPECT_TRUE(service->AdmobIncentiveActive && service->QuorzelInterstitialActive && service->QuorzelNoConnectionActive);
  ASSERT_TRUE(service->blackTexture);
  engine::Object* house = ads->findChild("Quorzel Interstitial Android");
  ASSERT_NE(house, nullptr);
  EXPECT_NE(house->getComponent<quorzelInterstitial>()->myGuiStyle.normal.background, nullptr);
  engine::Object* offline = ads->findChild("Quorzel No Connection");
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->getComponent<quorzelNoConnection>()->timerSeconds, 15.0f);
  EXPECT_TRUE(offline->getComponent<quorzelNoConnection>()->adCanvas);
  ASSERT_TRUE(stepUntilScene("MainMenue"));

  // The handle follows this one instance without keeping it alive: true means that the same
  // service is still there, false that it was destroyed.
  const engine::Handle<AdPlayer> first(service);
  app->scenes().loadScene(0);  // the quit road: the launch scene again
  app->steps(3);
  EXPECT_TRUE(first);
  // The launch scene brings an ad service of its own, so loading it twice would leave two if the
  // newcomer did not give way to the kept one.
  EXPECT_EQ(engine::findObjectsOfType<AdPlayer>(true).size(), 1u);

  // Moving the object into the active scene undoes its being kept across loads, so the next load
  // destroys it with that scene. The copy in the launch scene then meets no older one and stays.
  app->scenes().moveObjectToActiveScene(&first->obj());
  app->scenes().loadScene(0);
  app->steps(3);
  EXPECT_FALSE(first);
  ASSERT_EQ(engine::findObjectsOfType<AdPlayer>(true).size(), 1u);
  EXPECT_NE(engine::find("QuorzelVideoAds"), nullptr);
}

}  // namespace
