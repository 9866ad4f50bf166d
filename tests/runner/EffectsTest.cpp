// The scene effects: the effect pool and finished effects, lightning, rain, the flickering
// fire and the garage's showcase camera.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/Animation.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/TemplateLibrary.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Shader.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"
#include "runner/CamSmoothFollow.hpp"
#include "runner/LightningStrike.hpp"
#include "runner/Tolvarine_CFX_AutoDestructShuriken.hpp"
#include "runner/Tolvarine_CFX_SpawnSystem.hpp"
#include "runner/UpdateRainPosition.hpp"
#include "runner/fire_wiggle.hpp"

using engine::Object;
using engine::Vec3;
using engine::testing::HeadlessApp;

namespace {

// A puff: a short burst that dies within a second, with a second finisher on an inactive child.
const engine::Template& puff() {
  // The returned reference identifies the template: the tests preload with it and later request
  // copies by its address.
  return engine::TemplateLibrary::get().add("Effects/Puff", {"Puff", [](Object& o) {
    auto* ps = o.addComponent<engine::ParticleSystem>();
    ps->loop = false;
    // All eight particles are born at time 0 and live 0.6 s, so they outlast the 0.2 s of
    // emission. The finisher therefore has to wait for the particles and not just for the
    // duration.
    ps->duration = 0.2f;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 8}};
    ps->startLifetime = 0.6f;
    o.addComponent<Tolvarine_CFX_AutoDestructShuriken>();
    // The inactive child checks that the pool also reaches finishers a search of active objects
    // would miss.
    Object* spark = Object::create("Spark", &o);
    spark->addComponent<Tolvarine_CFX_AutoDestructShuriken>();
    spark->setActive(false);
  }});
}

// Builds a pool whose counts pair with the templates by index. The object stays inactive until
// both lists are set, so the component wakes with its full configuration.
Tolvarine_CFX_SpawnSystem* pool(std::vector<const engine::Template*> templates, std::vector<int> counts) {
  Object* o = Object::create("CFX_SpawnSystem");
  o->setActive(false);
  auto* p = o->addComponent<Tolvarine_CFX_SpawnSystem>();
  p->objectsToPreload = std::move(templates);
  p->objectsToPreloadTimes = std::move(counts);
  o->setActive(true);
  return p;
}

TEST(EffectPool, HandsOutItsCopiesInTurnAndLogsTheMisses) {
  HeadlessApp app;
  engine::LogCapture logs;
  const engine::Template& tpl = puff();
  const engine::Template& other = engine::TemplateLibrary::get().add("Effects/Other", {"Other", {}});
  auto* p = pool({&tpl}, {3});
  // Waking the pool does not load it yet; the copies are made in the step that follows.
  EXPECT_FALSE(Tolvarine_CFX_SpawnSystem::AllObjectsLoaded());
  app.step();
  ASSERT_TRUE(Tolvarine_CFX_SpawnSystem::AllObjectsLoaded());
  const int id = engine::TemplateLibrary::get().idOf(&tpl);
  ASSERT_EQ(p->instantiatedObjects[id].size(), 3u);
  for (const auto& copy : p->instantiatedObjects[id]) {
    EXPECT_FALSE(copy->activeSelf());
    // Passing true includes inactive objects. That is needed here because the copies themselves
    // are switched off, as is the spark inside each one.
    for (auto* f : copy->getComponentsInChildren<Tolvarine_CFX_AutoDestructShuriken>(true))
      EXPECT_TRUE(f->OnlyDeactivate) << f->name();
    EXPECT_EQ(copy->getComponentsInChildren<Tolvarine_CFX_AutoDestructShuriken>(true).size(), 2u);
  }
  std::vector<Object*> handed;
  // The second request passes false, so copy 1 is handed out without being activated. The fifth
  // request reaches it again and does activate it.
  for (int i = 0; i < 5; ++i) handed.push_back(Tolvarine_CFX_SpawnSystem::GetNextObject(&tpl, i != 1));
  const auto& copies = p->instantiatedObjects[id];
  // The cursor wraps after the third copy even though the earlier ones are still in use.
  const int order[] = {0, 1, 2, 0, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(handed[size_t(i)], copies[size_t(order[i])].get()) << i;
  EXPECT_TRUE(copies[0]->activeSelf());
  EXPECT_TRUE(copies[1]->activeSelf()) << "activated by the fifth request";
  EXPECT_TRUE(copies[2]->activeSelf());

  // Asking for a template that was not preloaded yields null and a log line; the pool makes no
  // copy on demand.
  EXPECT_EQ(Tolvarine_CFX_SpawnSystem::GetNextObject(&other, true), nullptr);
  const int otherId = engine::TemplateLibrary::get().idOf(&other);
  EXPECT_TRUE(logs.contains("[CFX_SpawnSystem.GetNextPoolObject()] Object hasn't been preloaded: Other (ID:" +
                            std::to_string(otherId) + ")"));
  Tolvarine_CFX_SpawnSystem::UnloadObjects(&other);
  EXPECT_TRUE(logs.contains("[CFX_SpawnSystem.removeObjectsFromPool()] There aren't any preloaded object for: Other (ID:" +
                            std::to_string(otherId) + ")"));

  // The handles are copied first because copies refers to the map entry that UnloadObjects erases.
  // It must not be used after that call.
  std::vector<engine::Handle<Object>> kept(copies.begin(), copies.end());
  Tolvarine_CFX_SpawnSystem::UnloadObjects(&tpl);
  EXPECT_EQ(p->instantiatedObjects.count(id), 0u);
  EXPECT_EQ(p->poolCursors.count(id), 0u);
  app.step();
  for (const auto& h : kept) EXPECT_FALSE(h);
  EXPECT_EQ(Tolvarine_CFX_SpawnSystem::GetNextObject(&tpl, true), nullptr);
}

TEST(EffectPool, AMissingCountMakesNoCopiesAndASecondPoolIsWarnedAbout) {
  HeadlessApp app;
  engine::LogCapture logs;
  const engine::Template& tpl = puff();
  const engine::Template& other = engine::TemplateLibrary::get().add("Effects/Other", {"Other", {}});
  // Two templates but a single count: the second gets no copies and a warning, and the first still
  // gets its two.
  auto* first = pool({&tpl, &other}, {2});
  app.step();
  EXPECT_TRUE(logs.contains("no count for Other"));
  EXPECT_EQ(first->instantiatedObjects[engine::TemplateLibrary::get().idOf(&tpl)].size(), 2u);
  EXPECT_TRUE(first->instantiatedObjects[engine::TemplateLibrary::get().idOf(&other)].empty());
  EXPECT_EQ(Tolvarine_CFX_SpawnSystem::GetNextObject(&other, true), nullptr) << "a pool without copies";
  auto* second = pool({}, {});
  EXPECT_TRUE(logs.contains("CFX_SpawnSystem: There should only be one instance of CFX_SpawnSystem per Scene!"));
  // The warning does not stop the newcomer: the static instance now points at the second pool.
  EXPECT_EQ(Tolvarine_CFX_SpawnSystem::instance.get(), second);
}

TEST(EffectPool, AFinishedCopySwitchesItselfOffAndPlaysAgain) {
  HeadlessApp app;
  const engine::Template& tpl = puff();
  pool({&tpl}, {1});
  app.step();
  Object* copy = Tolvarine_CFX_SpawnSystem::GetNextObject(&tpl, true);
  ASSERT_NE(copy, nullptr);
  app.step();
  EXPECT_GT(copy->getComponent<engine::ParticleSystem>()->particleCount(), 0);
  // About 0.47 s after activation the 0.6 s particles are still alive, so the copy has to remain
  // on.
  app.stepFor(0.45);
  EXPECT_TRUE(copy->activeSelf()) << "particles alive at the first check";
  // Frozen time: the check stands still.
  engine::Time::setTimeScale(0);
  app.stepFor(2);
  EXPECT_TRUE(copy->activeSelf());
  engine::Time::setTimeScale(1);
  app.stepFor(1.2);
  EXPECT_FALSE(copy->activeSelf()) << "switched off once every particle died";
  // The pool holds a single copy, so the next request must return the same object, restarted.
  EXPECT_EQ(Tolvarine_CFX_SpawnSystem::GetNextObject(&tpl, true), copy);
  EXPECT_TRUE(copy->activeSelf());
  // Waits long enough for a full second run, which shows that the finisher starts again on every
  // activation and not just on the first.
  app.stepFor(1.6);
  EXPECT_FALSE(copy->activeSelf());
}

TEST(EffectPool, AFinishedEffectOutsideThePoolIsDestroyed) {
  HeadlessApp app;
  // Instantiated without the pool, so OnlyDeactivate has not been set for it and finishing
  // destroys the object.
  engine::Handle<Object> copy = engine::instantiate(puff());
  app.stepFor(1.6);
  EXPECT_FALSE(copy);
  // Without a particle system the finisher does nothing.
  Object* plain = Object::create("Plain");
  plain->addComponent<Tolvarine_CFX_AutoDestructShuriken>();
  app.stepFor(2);
  EXPECT_TRUE(plain->activeSelf());
  // With no particles to watch, the finisher must not leave a routine running.
  EXPECT_EQ(plain->getComponent<Tolvarine_CFX_AutoDestructShuriken>()->runningRoutineCount(), 0u);
}

// ---- lightning ----

struct Storm {
  // Members are initialised in this order, so the app exists before the objects and the sky
  // material are created.
  HeadlessApp app;
  Object* player = Object::create("Player");
  Object* light = Object::create("Directional Light");
  Object* bolt = Object::create("Lightning");
  LightningStrike* strike = nullptr;
  std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>(engine::Shader::find("Skybox/Procedural"));

  // Static, because it is called in the constructor's initialiser list to build the options for
  // app. The fixed seed makes the random draws repeatable.
  static engine::testing::HeadlessOptions seeded(std::uint64_t seed) {
    engine::testing::HeadlessOptions o;
    o.seed = seed;
    return o;
  }
  explicit Storm(std::uint64_t seed) : app(seeded(seed)) {
    engine::RenderSettings::get().skybox = sky;
    light->addComponent<engine::Light>()->intensity = 1;
    auto flare = std::make_shared<engine::AnimationClip>("light_intensity");
    // Ties the curve to the light's intensity field: from 1 up to 4 at 0.05 s and back to 1 at 0.3
    // s.
    flare->setFloatCurve("", "intensity", &engine::componentFloat<engine::Light, &engine::Light::intensity>,
                         engine::AnimationCurve({{0, 1}, {0.05f, 4}, {0.3f, 1}}));
    auto* lightAnim = light->addComponent<engine::Animation>();
    lightAnim->addClip(flare);
    // Automatic play is off on both animations, so isPlaying can be true only after a strike has
    // started them.
    lightAnim->playAutomatically = false;
    auto glow = std::make_shared<engine::AnimationClip>("lighting");
    // The scale stays at 1 throughout; the clip is there to be seen playing for 0.2 s.
    glow->setKeys("", engine::ClipProperty::LocalScale, {{0, {1, 1, 1}}, {0.2f, {1, 1, 1}}});
    auto* boltAnim = bolt->addComponent<engine::Animation>();
    boltAnim->addClip(glow);
    boltAnim->playAutomatically = false;
    strike = bolt->addComponent<LightningStrike>();
    strike->playerObj = player;
    strike->mainLight = light;
  }
  engine::Color tint() const { return sky->getColor("_Tint"); }
};

TEST(Lightning, FirstStrikeWithinTwoToFiveSecondsThenWhiteSkyForATenth) {
  for (std::uint64_t seed : {1ull, 7ull, 99ull, 2024ull}) {
    Storm storm(seed);
    storm.player->setPosition(Vec3(3, 1, 100));
    storm.player->setEulerAngles(Vec3(0, 90, 0));  // facing +x: right is -z
    storm.app.step();
    // The timer is read after the first step, once the component has drawn its delay.
    const float first = storm.strike->nextStrikeTimer;
    EXPECT_GE(first, 2.0f) << seed;
    EXPECT_LE(first, 5.0f) << seed;
    // Run up to the strike frame by frame.
    double t = 0;
    // The sky timer stays at 0 until a strike sets it. The 6 s limit lies past the longest first
    // delay of 5 s, so the loop ends even if no strike comes.
    while (storm.strike->skyboxLightTimer == 0 && t < 6) {
      storm.app.step();
      t += 1.0 / 60;
    }
    // The strike can fall only on a frame, so the measured time may differ from the timer by one
    // frame.
    EXPECT_NEAR(t, first, 1.0 / 60 + 1e-4) << seed;
    EXPECT_EQ(storm.tint(), engine::Color(1, 1, 1, 1)) << seed;
    EXPECT_TRUE(storm.light->getComponent<engine::Animation>()->isPlaying("light_intensity"));
    EXPECT_TRUE(storm.bolt->getComponent<engine::Animation>()->isPlaying("lighting"));
    // The pose: h 20-29 up, d 50-79 ahead (+x), s -20..19 to the right (-z), whole numbers.
    const Vec3 off = storm.bolt->position() - storm.player->position();
    EXPECT_GE(off.y, 20 - 1e-3);
    EXPECT_LE(off.y, 29 + 1e-3);
    EXPECT_GE(off.x, 50 - 1e-3);
    EXPECT_LE(off.x, 79 + 1e-3);
    // Facing +x puts the player's right at -z, hence the changed sign before the range check.
    EXPECT_GE(-off.z, -20 - 1e-3);
    EXPECT_LE(-off.z, 19 + 1e-3);
    for (float v : {off.x, off.y, off.z}) EXPECT_NEAR(v, std::round(v), 1e-3);
    EXPECT_NEAR(storm.bolt->eulerAngles().y, 90, 1e-3);
    const float next = storm.strike->nextStrikeTimer;
    // The next delay comes from one of two ranges: a quick follow-up after 0.1 to 0.3 s or a pause
    // of 3 to 6 s.
    EXPECT_TRUE((next >= 0.1f && next <= 0.3f) || (next >= 3.0f && next <= 6.0f)) << next;
    // Grey again 0.1 s later (unless the next strike came first).
    storm.app.steps(7);
    // Seven frames last about 0.117 s, just past the 0.1 s flash. A follow-up due by then may have
    // lit the sky again, so the grey is checked only when the next delay exceeds 0.13 s.
    if (next > 0.13f) {
      EXPECT_EQ(storm.tint(), engine::Color(0.5f, 0.5f, 0.5f, 1)) << seed;
    }
  }
}

TEST(Lightning, ThePoseFollowsThePlayer) {
  Storm storm(5);
  storm.app.step();
  storm.player->setPosition(Vec3(0, 0, 0));
  // The quaternion takes w first, so this is no rotation at all: ahead is +z and right is +x.
  storm.player->setRotation(engine::Quat(1, 0, 0, 0));
  storm.strike->CreateNewLighting();
  const Vec3 a = storm.bolt->position();
  // The same draws from the same seed, with the player elsewhere: the same offsets.
  Storm again(5);
  // Both storms take one step before the strike, so they have used the same number of random
  // draws. Without that the offsets could not match.
  again.app.step();
  again.player->setPosition(Vec3(10, 2, 500));
  again.strike->CreateNewLighting();
  EXPECT_EQ(again.bolt->position() - Vec3(10, 2, 500), a);
  EXPECT_GE(a.z, 50);
  EXPECT_LE(a.z, 79);
  EXPECT_GE(a.x, -20);
  EXPECT_LE(a.x, 19);
}

TEST(Lightning, NothingWhileTimeStands) {
  Storm storm(3);
  storm.app.step();
  engine::Time::setTimeScale(0);
  // Read after one step, when the delay has been drawn, so that an unchanged value shows the
  // countdown is frozen.
  const float before = storm.strike->nextStrikeTimer;
  storm.app.stepFor(10);
  EXPECT_EQ(storm.strike->nextStrikeTimer, before);
  EXPECT_EQ(storm.tint(), engine::Color(0.5f, 0.5f, 0.5f, 1));
  // A lit sky stays lit while time stands.
  storm.strike->CreateNewLighting();
  storm.app.stepFor(1);
  EXPECT_EQ(storm.tint(), engine::Color(1, 1, 1, 1));
  engine::Time::setTimeScale(1);
  // Eight frames make about 0.133 s, enough for the 0.1 s flash to end.
  storm.app.steps(8);
  // Another strike may have relit the sky in the meantime, so the grey is checked only if no flash
  // is running.
  if (storm.strike->skyboxLightTimer == 0) {
    EXPECT_EQ(storm.tint(), engine::Color(0.5f, 0.5f, 0.5f, 1));
  }
}

// ---- rain and fire ----

TEST(Rain, TakesTheFollowersXAndZAndKeepsItsHeight) {
  HeadlessApp app;
  Object* player = Object::create("Player");
  auto* follow = player->addComponent<UpdateRainPosition>();
  Object* far = Object::create("Rain");
  far->setPosition(Vec3(0, 30, 0));
  follow->rainObj = far;
  player->setPosition(Vec3(4, 1, 250));
  // The close rain is not assigned yet, so this step also covers a follower with just one of its
  // two targets.
  app.step();
  EXPECT_EQ(far->position(), Vec3(4, 30, 250));
  Object* near = Object::create("RainClose");
  near->setPosition(Vec3(0, 8, 0));
  follow->rainCloseObj = near;
  player->setPosition(Vec3(-2, 5, 300));
  app.step();
  // The player's own height, 1 and then 5, must not reach either rain object; they stay at 30 and
  // 8.
  EXPECT_EQ(far->position(), Vec3(-2, 30, 300));
  EXPECT_EQ(near->position(), Vec3(-2, 8, 300));
}

TEST(Fire, SettlesDiesDownAndFlaresByItsFormulas) {
  HeadlessApp app;
  Object* bowl = Object::create("Fire");
  auto* ps = bowl->addComponent<engine::ParticleSystem>();
  ps->rateOverTime = 30;
  ps->startLifetime = 1;
  ps->startSpeed = 2;
  ps->startSize = 0.5f;
  auto* fire = bowl->addComponent<fire_wiggle>();
  app.step();  // start records, the first update runs
  EXPECT_EQ(fire->initial_emission_rate, 30);
  EXPECT_EQ(fire->initial_start_speed, 2);
  // Replay the formulas beside it, frame by frame.
  float rate = ps->rateOverTime, life = ps->startLifetime, speed = ps->startSpeed, size = ps->startSize;
  // The replay starts from the component's own clocks, because the first update has already run.
  float t = fire->t, w = fire->wiggle_t;
  ps->rateOverTime = rate = 10;  // off its value: it settles back
  int flares = 0;
  // Runs 1200 frames, or 20 s, which is long enough for several cycles of settling and dying down.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    app.step();
    const float dt = 1.0f / 60;
    t += dt;
    w += dt;
    // The calm phase ends when t passes 4 - sin(w), a limit that drifts between 3 and 5 s.
    if (t <= 4 - std::sin(w)) {
      // Each frame closes a thirtieth of the gap, so the rate of 10 becomes 10.67 in the first
      // frame.
      rate += (30 - rate) / 30;
      life += (1 - life) / 30;
      speed += (2 - speed) / 30;
      size += (0.5f - size) / 30;
    } else {
      // The rate sinks towards 12, and the flare comes below 0.42 * 30 = 12.6. The target must
      // stay under that threshold or the fire would not flare again. From 30 it takes about 100
      // frames. Speed and size keep their values during this phase.
      rate += (12 - rate) / 30;
      life += (0.9f - life) / 30;
      if (rate < 0.42f * 30) {
        // The flare overshoots the recorded rate, lifetime and size by a tenth and sets speed to
        // 1.4, below its recorded 2. Resetting t starts the next calm phase.
        rate = 33, life = 1.1f, speed = 1.4f, size = 0.55f, t = 0;
        ++flares;
      }
    }
    ASSERT_NEAR(ps->rateOverTime, rate, 1e-3) << frame;
    ASSERT_NEAR(ps->startLifetime, life, 1e-4) << frame;
    ASSERT_NEAR(ps->startSpeed, speed, 1e-4) << frame;
    ASSERT_NEAR(ps->startSize, size, 1e-4) << frame;
    ASSERT_NEAR(fire->t, t, 1e-3) << frame;
  }
  // Makes sure the run reached the flare branch, so the comparisons above covered both phases.
  EXPECT_GE(flares, 1);
}

// ---- the showcase camera ----

struct Garage {
  HeadlessApp app;
  Object* camera = nullptr;
  CamSmoothFollow* follow = nullptr;
  Garage() {
    // Installed before the camera component is added, since its buttons are drawn and tapped
    // through the UI.
    engine::installUiServices(app.app());
    camera = Object::create("Main Camera");
    camera->setPosition(Vec3(0, 5, -10));
    follow = camera->addComponent<CamSmoothFollow>();
    for (int i = 0; i < 3; ++i) {
      Object* kart = Object::create("Kart" + std::to_string(i));
      // The karts stand at x 0, 20 and 40, and their order in the list is the order the buttons
      // step through.
      kart->setPosition(Vec3(float(20 * i), 0, 0));
      follow->CarList.push_back(kart);
    }
  }
  // Plays a tap and gives it three frames, so both press and release are handled before the test
  // looks at the result.
  void tap(engine::Vec2 at) {
    engine::Input::get().play(engine::InputScript().tap(0, at));
    app.steps(3);
  }
};

TEST(Showcase, OrbitsTheShownEntry) {
  Garage g;
  g.app.stepFor(1.0);
  EXPECT_NEAR(g.follow->rot, 1.0f, 1e-4);
  EXPECT_NEAR(g.follow->wantedRotationAngle, -55.0f, 1e-3);
  EXPECT_EQ(g.follow->target.get(), g.follow->CarList[0].get());
  // On the orbit 10 away, sinking slowly towards 1.5, looking at the foot.
  const float before = g.camera->position().y;
  g.app.stepFor(3.0);
  const float angle = g.follow->wantedRotationAngle;
  const Vec3 offset = g.camera->position();
  EXPECT_LT(offset.y, before);
  EXPECT_GT(offset.y, 1.5f);
  // Turns the orbit angle into a direction; the camera should be 10 units behind the kart along
  // it. The first kart stands at the origin, so the camera's position is the offset itself.
  const Vec3 dir = engine::eulerDegrees(Vec3(0, angle, 0)) * Vec3(0, 0, 1);
  EXPECT_NEAR(offset.x, -10 * dir.x, 0.3f);
  EXPECT_NEAR(offset.z, -10 * dir.z, 0.3f);
  const Vec3 look = glm::normalize(Vec3(0, 0.25f, 0) - offset);
  // Two unit vectors have a dot product of 1 when they point the same way, so this checks that the
  // camera looks at a point 0.25 above the ground.
  EXPECT_NEAR(glm::dot(g.camera->forward(), look), 1.0f, 1e-4);
}

TEST(Showcase, ButtonsStepThroughTheListWithinItsEnds) {
  Garage g;
  g.app.step();
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  // The button that steps back lies right of the centre and the one that steps forward lies left
  // of it, both 25 pixels from the edge.
  const engine::Vec2 previous{w / 2 + 50, h - 25}, next{w / 2 - 50, h - 25};
  g.tap(previous);
  EXPECT_EQ(g.follow->showNo, 0) << "\">\" on the first entry stays there";
  // Lets the orbit run for half a second first, so the small rot after the next tap can only come
  // from a reset.
  g.app.stepFor(0.5);
  g.tap(next);
  EXPECT_EQ(g.follow->showNo, 1);
  EXPECT_LT(g.follow->rot, 0.1f) << "a new entry starts its orbit over";
  g.tap(next);
  g.tap(next);
  EXPECT_EQ(g.follow->showNo, 2) << "\"<\" on the last entry stays there";
  EXPECT_EQ(g.follow->target.get(), g.follow->CarList[2].get());
  g.tap(previous);
  EXPECT_EQ(g.follow->showNo, 1);
}

TEST(Showcase, F12SavesTheShownEntrysPicture) {
  Garage g;
  // A headless screen has no pixels, and the test depends on the capture request being accepted.
  engine::Screen::get().setHasPixels(true);  // as a window would: it takes the request
  g.app.step();
  engine::Input::get().play(engine::InputScript().pressKey(0, engine::Key::F12));
  g.app.step();
  // Taking the request also removes it, so a value found after the next step would have to be a
  // new one.
  auto asked = engine::Screen::get().takeCaptureRequest();
  ASSERT_TRUE(asked.has_value());
  // The number in the file name is the index of the shown entry, here 0.
  EXPECT_EQ(*asked, g.app.dataDir() / "car0.png");
  g.app.step();
  EXPECT_FALSE(engine::Screen::get().takeCaptureRequest().has_value()) << "once per press";
}

TEST(Showcase, AnEmptyListShowsAndMovesNothing) {
  HeadlessApp app;
  engine::installUiServices(app.app());
  Object* camera = Object::create("Main Camera");
  camera->setPosition(Vec3(1, 2, 3));
  auto* follow = camera->addComponent<CamSmoothFollow>();
  // A full second would be enough for the orbit to show, but with no entries the camera, the index
  // and the rotation must all stay put.
  app.stepFor(1);
  EXPECT_EQ(camera->position(), Vec3(1, 2, 3));
  EXPECT_EQ(follow->showNo, 0);
  EXPECT_EQ(follow->rot, 0);
}

}  // namespace
