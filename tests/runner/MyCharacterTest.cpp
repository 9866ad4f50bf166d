/*
 * Drives the runner through a headless app and checks its start, lanes, input, jumps, slides,
 * contacts, pickups, speed and distance. A Street builds the scene, stores the kart settings in
 * the preferences and runs one frame so that the components start. A test then plays scripted keys
 * and swipes or calls the runner's handlers directly, steps the app, and reads back public fields,
 * animator parameters and the names of played sounds. Preferences and the static counters of
 * MyCharacter and ShopData outlive a Street. Order matters: the opening chase has to be waited out
 * before a bump can count as a mere stumble, and the runner stands still until it is released.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Text.hpp"
#include "runner/AudioManager.hpp"
#include "runner/CharacterColliderScript.hpp"
#include "runner/GUIScript.hpp"
#include "runner/Items.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "runner/SmoothFollow.hpp"

using engine::Animator;
using engine::Key;
using engine::Object;
using engine::Vec3;
using engine::testing::HeadlessApp;
using P = enumposition;

namespace {

constexpr int kStreetLayer = 8;    // outside the sweep mask
constexpr int kObstacleLayer = 9;  // the sweep's layer
// Indexed by the enum's integer value, so a change in the enum's order must be made here too.
constexpr float kLaneX[] = {0, -3, 3, -1, 1};  // by enumposition: Middle, Left, Right, Left1, Rigt1

// Builds the one controller that the model, the shadow and the baby share. Each animator still
// holds its own parameter values, which is why a test can read the same trigger from two of them.
std::shared_ptr<const engine::AnimatorController> runnerAnimations() {
  auto c = std::make_shared<engine::AnimatorController>();
  for (const char* t : {"IdelToRunning", "RightHit", "LeftHit", "IsRight", "IsLeft", "TurnRight", "TurnLeft",
                        "JumpStart", "SlideDown", "SlideUp", "isDie", "HitAction"})
    c->addParameter({t, engine::AnimatorParameterType::Trigger});
  c->addParameter({"isGrounded", engine::AnimatorParameterType::Bool});
  c->addParameter({"IsSupperJump", engine::AnimatorParameterType::Bool});
  c->addParameter({"RandomJumpINdex", engine::AnimatorParameterType::Int});
  // A single looping state is enough, because the tests look at parameters and playing speed and
  // not at transitions.
  c->addState({.name = "Run", .length = 1, .loop = true});
  return c;
}

// Reads a trigger and clears it, so that each firing is seen once.
bool fired(Animator* a, const char* name) {
  // The value has to be read before the reset wipes it. Some callers drop the result on purpose,
  // to clear a trigger left by an earlier step before they count new ones.
  const bool set = a->getBool(name);
  a->resetTrigger(name);
  return set;
}

// The clip's name is what played() looks for later, so sounds that a test must tell apart need
// different names.
clsAudio sound(const std::string& name) {
  clsAudio r;
  r.Clip = engine::AudioClip::create(name, 4410);
  return r;
}

engine::testing::HeadlessOptions stepOptions() {
  engine::testing::HeadlessOptions o;
  // With this frame time steps(5) is 0.1 s and stepFor(2) is 100 frames.
  o.frameTime = 0.02;
  return o;
}

// A flat street (road top at y 0.6) and the runner as the run scene builds it: a character
// controller and a capsule, side contact objects with kinematic bodies, an animated model
// and a second state machine holding every parameter the runner sets, the dog, the HUD, the
// sound manager and the wallet. Frames of 0.02 s: one physics step a frame.
struct Street {
  // Declared first, so the app exists before the constructor creates objects and is destroyed
  // after the other members. The pointers below are borrowed from the scene and own nothing.
  HeadlessApp app{stepOptions()};
  MyCharacter* runner = nullptr;
  Animator* am = nullptr;
  Animator* amSub = nullptr;
  Animator* baby = nullptr;
  engine::CharacterController* ch = nullptr;
  engine::CapsuleCollider* capsule = nullptr;
  Object* left = nullptr;
  Object* right = nullptr;
  SmoothFollow* dog = nullptr;
  GUIScript* gui = nullptr;
  AudioManager* audio = nullptr;

  explicit Street(int currentCar = 0, int kartJump = 0, float startZ = 0) {
    // Stored before the runner exists, because it takes the kart settings over when it starts.
    // Both are written for every Street, so values from an earlier one cannot leak in.
    engine::prefs().setInt("CurrentCar", currentCar);
    engine::prefs().setInt("KartJump", kartJump);
    auto* road = Object::create("Road");
    road->setLayer(kStreetLayer);
    // The box is 1 high and 1000 long, so its top is at 0.1 + 0.5 = 0.6 and it reaches from z -100
    // to z 900.
    road->setPosition(Vec3(0, 0.1f, 400));
    road->addComponent<engine::BoxCollider>()->setSize(Vec3(20, 1, 1000));

    auto* soundObj = Object::create("SoundManager");
    audio = soundObj->addComponent<AudioManager>();
    for (int i = 0; i < 8; ++i) soundObj->addComponent<engine::AudioSource>()->playOnAwake = false;
    Object::create("Wallet")->addComponent<ShopData>();

    auto* hud = Object::create("HUD");
    gui = hud->addComponent<GUIScript>();
    gui->Score = Object::create("Score", hud)->addComponent<engine::Text>();
    gui->Coins = Object::create("Coins", hud)->addComponent<engine::Text>();
    gui->vehicale = Object::create("vehicale", hud)->addComponent<engine::Image>();

    auto* dogObj = Object::create("Dog");
    dog = dogObj->addComponent<SmoothFollow>();

    auto* r = Object::create("Player");
    r->setTag("Player");
    // A standing controller is 2 high around its centre, so its bottom is at 0.67933, about 0.08
    // above the road's top.
    r->setPosition(Vec3(0, 1.67933f, startZ));
    ch = r->addComponent<engine::CharacterController>();
    capsule = r->addComponent<engine::CapsuleCollider>();
    // The forward offset of 0.56 has to survive a slide: the slide test expects it in both the low
    // and the standing shape.
    capsule->setCenter(Vec3(0, 0, 0.56f));
    runner = r->addComponent<MyCharacter>();
    // The runner steers by the same numbers that the tests compare with. The middle lane's x is
    // not handed over.
    runner->LeftDistance = kLaneX[int(P::Left)];
    runner->LeftDistance1 = kLaneX[int(P::Left1)];
    runner->RightDistance1 = kLaneX[int(P::Rigt1)];
    runner->RightDistance = kLaneX[int(P::Right)];
    // The mask holds one bit per layer, so layer 9 becomes 1 << 9 = 512. The road's layer 8 would
    // be 256, which this mask leaves out.
    runner->ObsticalCollistionLayer = 1 << kObstacleLayer;
    runner->ForwardRayPoint = Object::create("ForwardRayPoint", r);
    // Each pair holds the address of a Street member and an x offset. The sign of x picks the
    // name, and the last line of the loop stores the new object in left or right.
    for (auto [side, x] : {std::pair{&left, -0.6f}, std::pair{&right, 0.6f}}) {
      Object* s = Object::create(x < 0 ? "LeftCollider" : "RightCollider", r);
      s->setLocalPosition(Vec3(x, 0, 0));
      auto* box = s->addComponent<engine::BoxCollider>();
      // A trigger reports what it overlaps without pushing the runner aside, and the kinematic
      // body is not moved by gravity or forces.
      box->setIsTrigger(true);
      box->setSize(Vec3(0.3f, 1.6f, 1));
      s->addComponent<engine::Rigidbody>()->setIsKinematic(true);
      s->addComponent<CharacterColliderScript>()->MyChar = runner;
      *side = s;
    }
    runner->LeftCollider = left;
    runner->RightCollider = right;
    auto animations = runnerAnimations();
    am = Object::create("Model", r)->addComponent<Animator>();
    am->setController(animations);
    amSub = Object::create("Shadow", r)->addComponent<Animator>();
    amSub->setController(animations);
    runner->Am = am;
    runner->AmSub = amSub;
    auto* babyObj = Object::create("BabyRoot", r);
    baby = babyObj->addComponent<Animator>();
    baby->setController(animations);
    runner->BabyRoot = babyObj;
    runner->SubObject = dogObj;
    runner->GS = gui;
    // One name per field, so that a test can tell which of the runner's sounds was played.
    runner->SideHitSound = sound("side");
    runner->DogBarkingSound = sound("bark");
    runner->LeftRightSound = sound("lane");
    runner->JumpSound = sound("jump");
    runner->SlideUnderSound = sound("slide");
    runner->KartEnd = sound("crash");
    runner->TrashCanHit = sound("trash");
    runner->BallSound = sound("ball");
    runner->CheckenSound = sound("chicken");
    app.step();  // everything starts
  }

  // The intro releases the runner with a target speed.
  void release(float speed = 10) {
    // The speed is a target and not the speed at once. The runner starts at 1 and gains 2 per
    // second, so the default of 10 is reached after about 4.5 s.
    runner->StartMovingFromIntro = true;
    runner->CurrentSpeed = speed;
  }
  // Past the opening close chase.
  void waitForTheDog() { app.stepFor(runner->PoliceCatchDuration + 0.1); }
  // Plays the key through the engine's input, so the runner reads it in its own update as in a
  // real run. It takes two frames, 0.04 s, which counts in tests that measure time.
  void press(Key key) {
    engine::InputScript s;
    s.pressKey(0, key);
    engine::Input::get().play(s);
    app.steps(2);
  }
  // One entry in the manager's list is enough, so this tells neither when nor how often the sound
  // was played.
  bool played(const std::string& name) const {
    for (const StrSoundSthish& e : audio->SoundThrish)
      if (e.SoundName == name) return true;
    return false;
  }
  // Three signs must agree: the runner's own flag, the dog's distance and its following speed.
  // With the dog sent back the last two are -15 and 0.05. The exact comparison works because -5.75
  // and 15 have exact float values.
  bool dogClose() const { return runner->isPoliceIsNear && dog->Offset.z == -5.75f && dog->temSpeed == 15; }
  // Puts a box on the layer that the sweep looks at. Tests that call the contact handlers
  // themselves place it at x 10, z 300, far from the runner, so that physics adds no contact of
  // its own.
  Object* obstacle(const char* tag, Vec3 at, Vec3 size = Vec3(1.8f, 1.5f, 2)) {
    auto* o = Object::create(tag);
    o->setTag(tag);
    o->setLayer(kObstacleLayer);
    o->setPosition(at);
    o->addComponent<engine::BoxCollider>()->setSize(size);
    return o;
  }
};

// ============================================================================ start

TEST(MyCharacter, StartsARunInAMiddleLaneWithTheDogClose) {
  Street s;
  EXPECT_EQ(MyCharacter::Instance.get(), s.runner);
  EXPECT_EQ(s.runner->CH.get(), s.ch);
  EXPECT_EQ(s.runner->RunningSpeed, 1);
  EXPECT_TRUE(s.runner->isGameStarted);
  // The start may give either of the two inner lanes, so a test that needs a known lane sets
  // CurrentPosition itself.
  EXPECT_TRUE(s.runner->CurrentPosition == P::Left1 || s.runner->CurrentPosition == P::Rigt1);
  // These counters are static, so zero has to hold here even after an earlier test has counted.
  EXPECT_EQ(MyCharacter::MetersRun, 0);
  EXPECT_EQ(MyCharacter::Coins, 0);
  EXPECT_TRUE(fired(s.am, "IdelToRunning"));
  EXPECT_TRUE(s.dogClose());
  EXPECT_FALSE(s.played("bark"));  // the first approach is silent
  // Nothing moves before the intro releases the runner.
  s.app.steps(20);
  // x stays 0 although a lane at -1 or 1 is already chosen: the glide towards it waits for the
  // release as well.
  EXPECT_EQ(s.runner->obj().position(), Vec3(0, 1.67933f, 0));
  // -1 means that no start time has been taken yet. The distance test checks that it changes after
  // the release.
  EXPECT_EQ(s.runner->gameStartTime, -1);
  s.waitForTheDog();
  EXPECT_FALSE(s.runner->isPoliceIsNear);
  EXPECT_EQ(s.dog->Offset.z, -15);
  EXPECT_EQ(s.dog->temSpeed, 0.05f);
}

TEST(MyCharacter, KartSettingsAreReadOnlyWithAKartChosen) {
  struct Case {
    int currentCar, kartJump, expected;
  };
  // With CurrentCar 0 the stored jump of 3 is left out and the runner keeps 0. With 1 or 2 the
  // stored number comes through unchanged.
  for (const Case c : {Case{0, 3, 0}, Case{2, 3, 3}, Case{1, 7, 7}}) {
    Street s(c.currentCar, c.kartJump);
    EXPECT_EQ(s.runner->KartJumpHight, c.expected) << c.currentCar << " " << c.kartJump;
  }
}

// ============================================================================ lanes

TEST(MyCharacter, LanesAndTheRoadsEdge) {
  Street s;
  // A bump during the opening chase would end the run, so the chase is waited out before the
  // stumble below.
  s.waitForTheDog();
  s.release();
  // Going right, the lanes follow each other as Left, Left1, Rigt1, Right (x -3, -1, 1, 3). The
  // step from Left1 to Rigt1 passes over Middle.
  s.runner->CurrentPosition = P::Left1;
  s.press(Key::RightArrow);
  EXPECT_EQ(s.runner->CurrentPosition, P::Rigt1);
  EXPECT_EQ(s.runner->PreviousSwip, enumSwip::Right);
  EXPECT_TRUE(fired(s.baby, "TurnRight"));
  EXPECT_TRUE(s.played("lane"));
  s.press(Key::RightArrow);
  EXPECT_EQ(s.runner->CurrentPosition, P::Right);
  // No lane further right: a stumble, the dog comes close and barks.
  fired(s.am, "RightHit");
  s.press(Key::RightArrow);
  EXPECT_EQ(s.runner->CurrentPosition, P::Right);
  EXPECT_TRUE(fired(s.am, "RightHit"));
  EXPECT_TRUE(s.played("side"));
  EXPECT_TRUE(s.played("bark"));
  EXPECT_TRUE(s.dogClose());
  EXPECT_FALSE(s.runner->isGameOver);
  // The runner glides to the lane's x.
  s.app.stepFor(2);
  EXPECT_NEAR(s.runner->obj().position().x, kLaneX[int(P::Right)], 0.01f);

  // A second bump within the dog's 5 s ends the run; after them it is a stumble again.
  for (double wait : {4.5, 5.2}) {
    SCOPED_TRACE(wait);
    Street t;
    t.waitForTheDog();
    t.release();
    t.runner->CurrentPosition = P::Left;
    t.press(Key::LeftArrow);
    ASSERT_TRUE(t.dogClose());
    // The presses add their own frames, so the second bump comes about 4.54 s or 5.24 s after the
    // first, one on each side of the 5 s limit.
    t.app.stepFor(wait);
    t.press(Key::LeftArrow);
    EXPECT_EQ(t.runner->isGameOver, wait < 5);
    EXPECT_EQ(fired(t.am, "isDie"), wait < 5);
    // True in both rows for different reasons: in the first the dog comes for the catch, in the
    // second a new stumble has called it back.
    EXPECT_TRUE(t.runner->isPoliceIsNear);
    // Once the run is over the dog stays close for the catch.
    t.app.stepFor(6);
    // Six seconds outlast the 5 s of a stumble, so there the dog has dropped back again.
    EXPECT_EQ(t.dogClose(), wait < 5);
  }
}

TEST(MyCharacter, AJumpWithTheJumpShoesSendsTheDogBack) {
  Street s;
  s.release();
  // The opening chase is left running, so that there is a close dog to send back. The five frames
  // let the runner settle on the road.
  s.app.steps(5);
  ASSERT_TRUE(s.dogClose());
  s.runner->isJumpBallStart = true;
  s.runner->HandleSwipType(enumSwiptType::Up);
  EXPECT_EQ(s.runner->MoveVector.y, s.runner->JumpBallHeight);
  EXPECT_TRUE(s.am->getBool("IsSupperJump"));
  // The vertical speed and the animator's flag are there as soon as the handler returns. The dog
  // is looked at after one frame has run.
  s.app.step();
  EXPECT_FALSE(s.runner->isPoliceIsNear);
  EXPECT_EQ(s.dog->Offset.z, -15);
}

TEST(MyCharacter, AStumbleWhileTheOpeningChaseRunsEndsTheRun) {
  Street s;
  s.app.stepFor(3);  // the intro is still on: swipes act, keys are not read
  s.runner->CurrentPosition = P::Right;
  // From the outermost lane a swipe to the right is a bump, and with the dog still near from the
  // start it ends the run without a stumble first.
  s.runner->HandleSwipType(enumSwiptType::Right);
  EXPECT_TRUE(s.runner->isGameOver);
}

// ============================================================================ input

TEST(MyCharacter, OneActionPerGestureKeysOnEveryPress) {
  Street s;
  s.waitForTheDog();
  s.release();
  s.runner->CurrentPosition = P::Left;
  engine::InputScript held;
  held.swipe(0, {400, 300}, {700, 300}, 12);  // a long swipe to the right
  engine::Input::get().play(held);
  // Runs the twelve frames of the gesture and two more, so the finger is up again. Had the long
  // movement counted more than once, the runner would be past Left1.
  s.app.steps(14);
  EXPECT_EQ(s.runner->CurrentPosition, P::Left1);
  EXPECT_FALSE(s.runner->isSwipeStarted);

  engine::InputScript diagonal;
  // The first gesture moves 200 along both axes, so neither direction wins and nothing happens.
  // The second starts at frame 6, after the first has ended, and is plainly horizontal.
  diagonal.swipe(0, {400, 300}, {600, 100}, 4).swipe(6, {400, 300}, {700, 300}, 4);
  engine::Input::get().play(diagonal);
  s.app.steps(12);
  EXPECT_EQ(s.runner->CurrentPosition, P::Rigt1);  // only the second gesture acted

  engine::InputScript keys;
  // Two presses two frames apart give two lane changes, Rigt1 to Left1 to Left. Keys have no
  // gesture that must end first.
  keys.pressKey(0, Key::LeftArrow).pressKey(2, Key::LeftArrow);
  engine::Input::get().play(keys);
  s.app.steps(4);
  EXPECT_EQ(s.runner->CurrentPosition, P::Left);
}

TEST(MyCharacter, ASwipeInTheIntroSetsTheLaneGlidedToOnceTheRunStarts) {
  Street s;
  s.runner->CurrentPosition = P::Left1;
  engine::InputScript swipe;
  swipe.swipe(0, {400, 300}, {700, 300}, 4);
  engine::Input::get().play(swipe);
  s.app.steps(6);
  EXPECT_EQ(s.runner->CurrentPosition, P::Rigt1);
  // The swipe has changed the chosen lane while the runner itself stays at x 0. The glide begins
  // after the release.
  EXPECT_EQ(s.runner->obj().position().x, 0);
  s.release();
  s.app.stepFor(2);
  EXPECT_NEAR(s.runner->obj().position().x, kLaneX[int(P::Rigt1)], 0.01f);
}

TEST(MyCharacter, KeysAfterTheRunIsOverDoNothing) {
  Street s;
  s.waitForTheDog();
  s.release();
  s.runner->CurrentPosition = P::Right;
  s.runner->GameOverAction();
  ASSERT_TRUE(s.runner->isGameOver);
  // Clears what may be left from before. From the Right lane a live right key would set this
  // trigger again and a live left key would change the lane, so both presses would show.
  fired(s.am, "RightHit");
  s.press(Key::RightArrow);
  s.press(Key::LeftArrow);
  EXPECT_EQ(s.runner->CurrentPosition, P::Right);
  EXPECT_FALSE(fired(s.am, "RightHit"));
  engine::InputScript swipe;
  swipe.swipe(0, {700, 300}, {400, 300}, 4);
  engine::Input::get().play(swipe);
  s.app.steps(6);
  EXPECT_EQ(s.runner->CurrentPosition, P::Right);
}

// ============================================================================ jumps and slides

TEST(MyCharacter, JumpsAskedForInTheAirGiveOneJumpOnLanding) {
  Street s;
  s.waitForTheDog();
  s.release();
  s.app.steps(5);
  ASSERT_TRUE(s.ch->isGrounded());
  s.runner->HandleSwipType(enumSwiptType::Up);
  EXPECT_EQ(s.runner->MoveVector.y, s.runner->JumpPower);
  EXPECT_TRUE(fired(s.am, "JumpStart"));
  EXPECT_TRUE(fired(s.amSub, "JumpStart"));
  s.app.step();
  // The first jump must be under way, or the requests below would not be made in the air.
  ASSERT_FALSE(s.ch->isGrounded());
  int jumps = 0, requests = 0;
  // The limit of 300 frames, 6 s, ends the loop even if the runner does not land.
  for (int i = 0; i < 300 && !s.ch->isGrounded(); ++i) {
    if (i % 5 == 0) {
      s.runner->HandleSwipType(enumSwiptType::Up);
      ++requests;
    }
    s.app.step();
    jumps += fired(s.am, "JumpStart");
  }
  // The loop stops once the runner is on the ground, so a few more frames are needed to catch a
  // jump that starts just after.
  s.app.steps(5);
  jumps += fired(s.am, "JumpStart");
  // Guards the next check: with a single request, one jump would prove nothing about requests
  // piling up.
  EXPECT_GT(requests, 3);
  EXPECT_EQ(jumps, 1);  // on the landing frame
  // The waiting request is used up by the jump, so the next landing does not start another one.
  EXPECT_FALSE(s.runner->isOtherJumpActive);
  EXPECT_FALSE(s.ch->isGrounded());
}

TEST(MyCharacter, KartJumps) {
  struct Case {
    int currentCar, kartJump;
    float factor;  // of JumpPower; 0: the vertical speed stays
  };
  // Settings 1 to 5 add 6 to 10 percent to the jump, 0 gives the plain power and 7 gives no jump.
  // The last row has no kart chosen, so its 3 is not read and the factor is 1.
  const Case cases[] = {{1, 0, 1.0f},  {1, 1, 1.06f}, {1, 2, 1.07f}, {1, 3, 1.08f}, {1, 4, 1.09f},
                        {1, 5, 1.10f}, {1, 7, 0.0f},  {0, 3, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "CurrentCar " << c.currentCar << " KartJump " << c.kartJump);
    Street s(c.currentCar, c.kartJump);
    s.release();
    s.app.steps(5);
    ASSERT_TRUE(s.ch->isGrounded());
    s.runner->isInkart = true;
    // A known falling speed set beforehand shows the difference between a jump that sets the speed
    // and one that leaves it alone.
    s.runner->MoveVector.y = -0.25f;
    s.runner->HandleSwipType(enumSwiptType::Up);
    const float expected = c.factor == 0 ? -0.25f : s.runner->JumpPower * c.factor;
    EXPECT_NEAR(s.runner->MoveVector.y, expected, 1e-4f);
  }
}

TEST(MyCharacter, DownInTheAirDropsAndSlides) {
  Street s;
  s.waitForTheDog();
  s.release();
  s.app.steps(5);
  s.runner->HandleSwipType(enumSwiptType::Up);
  s.app.steps(3);
  ASSERT_FALSE(s.ch->isGrounded());
  s.runner->HandleSwipType(enumSwiptType::Down);
  // Read before another frame runs, so gravity has not yet changed the value.
  EXPECT_EQ(s.runner->MoveVector.y, -25);
  EXPECT_TRUE(s.runner->isSlidingDown);
  EXPECT_TRUE(fired(s.am, "SlideDown"));
  EXPECT_TRUE(s.played("slide"));
}

TEST(MyCharacter, SlideShapesAndOverlappingSlides) {
  Street s;
  s.waitForTheDog();
  s.release();
  s.app.steps(5);
  // Both shape checks look at the live objects at each call. Taken as a ball of radius 0.35 around
  // -0.65, the low controller ends at -1, the same level as the standing one (0 - 2 / 2), so the
  // feet keep their height.
  const auto slid = [&] {
    return s.ch->height() == 0.2f && s.ch->center() == Vec3(0, -0.65f, 0) && s.ch->radius() == 0.35f &&
           s.capsule->height() == 0.25f && s.capsule->center() == Vec3(0, -0.74f, 0.56f) && !s.left->activeSelf() &&
           !s.right->activeSelf();
  };
  const auto standing = [&] {
    return s.ch->height() == 2 && s.ch->center() == Vec3(0) && s.ch->radius() == 0.5f && s.capsule->height() == 2 &&
           s.capsule->center() == Vec3(0, 0, 0.56f) && s.left->activeSelf() && s.right->activeSelf();
  };
  s.runner->HandleSwipType(enumSwiptType::Down);
  EXPECT_TRUE(slid());
  // 4.9 s and then 0.2 s more put one check on each side of the slide's 5 s.
  s.app.stepFor(4.9);
  EXPECT_TRUE(slid());
  s.app.stepFor(0.2);
  EXPECT_TRUE(standing());
  EXPECT_FALSE(s.runner->isSlidingDown);
  EXPECT_TRUE(fired(s.am, "SlideUp"));

  // A jump during a slide lets a new slide start; the older slide's end leaves it alone.
  s.runner->HandleSwipType(enumSwiptType::Down);  // slide 1 at t
  s.app.stepFor(1);
  // A jump asked for in the air would wait for the landing, so the runner has to be on the ground
  // for the next call to act at once.
  ASSERT_TRUE(s.app.stepUntil([&] { return s.ch->isGrounded(); }, 50));
  s.runner->HandleSwipType(enumSwiptType::Up);
  EXPECT_FALSE(s.runner->isSlidingDown);
  s.runner->HandleSwipType(enumSwiptType::Down);  // slide 2 at t + 1 (in the air)
  s.app.stepFor(4.1);                              // slide 1's time is up
  EXPECT_TRUE(slid());
  EXPECT_TRUE(s.runner->isSlidingDown);
  // Slide 1 would have ended at t + 5, which the checks at t + 5.1 have passed. Now it is t + 6.1,
  // beyond the end of slide 2 at t + 6.
  s.app.stepFor(1);
  EXPECT_TRUE(standing());
}

// ============================================================================ contacts

TEST(MyCharacter, ContactsByTagSideAndProtection) {
  // The state the runner is in when it is touched. The loop turns it into three flags, of which at
  // most one is set.
  enum Guard { None, DogNear, Shield, Kart };
  struct Case {
    const char* tag;
    bool side;
    Guard guard;
    bool result, stumble, death;
    P laneAfter;  // from Rigt1 after a change to the right
    bool colliderOn;
  };
  // A side touch is a stumble and a bounce back to Left1. With the dog near the same touch is a
  // death and the lane stays. A shield keeps the bounce and takes the stumble away. Head-on there
  // is no bounce, and a shield or a kart is what averts the death.
  const Case cases[] = {
      {"Obstacles", true, None, true, true, false, P::Left1, true},
      {"Obstacles", true, DogNear, false, false, true, P::Rigt1, true},
      {"Obstacles", true, Shield, true, false, false, P::Left1, true},
      {"Obstacles", false, None, true, false, true, P::Rigt1, true},
      {"Obstacles", false, Shield, true, false, false, P::Rigt1, true},
      {"Obstacles", false, Kart, true, false, false, P::Rigt1, true},
      {"TrashCan", false, None, true, true, false, P::Rigt1, false},
      {"TrashCan", true, DogNear, false, false, true, P::Rigt1, true},
      {"TrashCan", true, Shield, true, false, false, P::Rigt1, true},
      {"Manhole", true, None, true, true, false, P::Rigt1, false},
      {"ball", false, DogNear, true, false, false, P::Rigt1, true},
      {"Chicken", true, None, true, false, false, P::Rigt1, true},
      {"TunnelExt", false, DogNear, false, false, false, P::Rigt1, true},
      {"WinTrigger", false, None, true, false, false, P::Rigt1, true},
      {"Untagged", true, DogNear, false, false, false, P::Rigt1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << (c.side ? " side" : " front") << " guard " << int(c.guard));
    // A new street for each row, because a stumble or a death would change the outcome of the
    // next.
    Street s;
    s.waitForTheDog();
    s.release();
    s.runner->CurrentPosition = P::Left1;
    // Ends in Rigt1 and records Right as the last change, which is what a bounce back to Left1
    // depends on.
    s.runner->HandleSwipType(enumSwiptType::Right);
    // Sets the flag without moving the dog, which is still at -15. An offset of -5.75 later on
    // therefore comes from the contact itself.
    s.runner->isPoliceIsNear = c.guard == DogNear;
    s.runner->isShiledStarted = c.guard == Shield;
    s.runner->isInkart = c.guard == Kart;
    // Three times 9 adds up to 27, and the sum is 0 when the contact has cleared all three.
    s.runner->Jetpack_Start_Time = s.runner->Motor_Cycle_Stop_Time = s.runner->Jump_Ball_Start_Time = 9;
    fired(s.am, "LeftHit");
    const std::string tag = c.tag;
    Object* o = s.obstacle(c.tag, Vec3(10, 1.5f, 300));
    auto* collider = o->getComponent<engine::BoxCollider>();
    EXPECT_EQ(s.runner->HandelOnCollistion(*collider, c.side), c.result);
    // A death brings the dog close too, to catch the runner.
    EXPECT_EQ(s.runner->isPoliceIsNear, c.stumble || c.guard == DogNear || c.death);
    EXPECT_EQ(s.dog->Offset.z == -5.75f, c.stumble || c.death) << "the dog comes close";
    // Reaching WinTrigger ends the run too, but without the isDie trigger that a death fires.
    EXPECT_EQ(s.runner->isGameOver, c.death || tag == "WinTrigger");
    EXPECT_EQ(fired(s.am, "isDie"), c.death);
    EXPECT_EQ(s.runner->CurrentPosition, c.laneAfter);
    // A trash can or manhole that made the runner stumble is switched off. After a shielded or
    // deadly touch the collider stays on.
    EXPECT_EQ(collider->enabled(), c.colliderOn);
    const float stops = s.runner->Jetpack_Start_Time + s.runner->Motor_Cycle_Stop_Time + s.runner->Jump_Ball_Start_Time;
    EXPECT_EQ(stops, tag == "Obstacles" && !c.side && c.guard == Shield ? 0 : 27);  // a shielded crash ends the vehicles
    EXPECT_EQ(s.played("ball"), tag == "ball");
    EXPECT_EQ(s.played("chicken"), tag == "Chicken");
    // A head-on crash sounds, and so does the end of a kart ride.
    EXPECT_EQ(s.played("crash"), tag == "Obstacles" && !c.side && (c.guard == None || c.guard == Kart));
  }
}

TEST(MyCharacter, TheBounceGoesAgainstTheLastLaneChange) {
  struct Case {
    enumSwip last;
    P from, to;
  };
  // After a change to the left the bounce goes one lane right. After Right or none it goes left.
  // The outermost lane has nowhere further to go, and Middle has no neighbour to bounce to.
  const Case cases[] = {{enumSwip::Left, P::Left, P::Left1},   {enumSwip::Left, P::Left1, P::Rigt1},
                        {enumSwip::Left, P::Rigt1, P::Right},  {enumSwip::Left, P::Right, P::Right},
                        {enumSwip::Right, P::Right, P::Rigt1}, {enumSwip::none, P::Left1, P::Left},
                        {enumSwip::none, P::Left, P::Left},    {enumSwip::Right, P::Middle, P::Middle}};
  Street s;
  s.waitForTheDog();
  Object* car = s.obstacle("Obstacles", Vec3(10, 1.5f, 300));
  for (const Case& c : cases) {
    s.runner->isShiledStarted = true;  // no stumble: the bounce alone
    s.runner->PreviousSwip = c.last;
    s.runner->CurrentPosition = c.from;
    // The same car is handed in for every row with no frame between, so each call has to bounce
    // anew. Counting a lasting contact once is tested through the callbacks instead.
    s.runner->HandelOnCollistion(*car->getComponent<engine::BoxCollider>(), true);
    EXPECT_EQ(s.runner->CurrentPosition, c.to) << int(c.last) << " " << int(c.from);
  }
}

TEST(MyCharacter, ACarBrushedFromTheSideIsOneStumble) {
  for (bool sideObjects : {false, true}) {
    SCOPED_TRACE(sideObjects ? "side objects and controller" : "controller alone");
    Street s;
    s.waitForTheDog();
    s.left->setActive(sideObjects);
    s.right->setActive(sideObjects);
    s.runner->CurrentPosition = P::Left1;
    // The chosen lane and the real x are set together, so no glide is under way when the car
    // appears.
    s.runner->obj().setPosition(Vec3(kLaneX[int(P::Left1)], 1.67933f, 0));
    // At speed 1 the runner covers about 2 in the loop's 100 frames and stays beside the car,
    // which reaches from z -10 to z 20.
    s.release(1);
    s.app.steps(3);
    // A long car in the next lane, beside the runner.
    s.obstacle("Obstacles", Vec3(0.8f, 1.5f, 5), Vec3(2, 2, 30));
    // The car covers x -0.2 to 1.8. At x -1 the controller ends at -0.5 and the right side box at
    // -0.25, so nothing touches until this swipe steers the runner over.
    s.runner->HandleSwipType(enumSwiptType::Right);
    fired(s.am, "LeftHit");
    int stumbles = 0;
    for (int i = 0; i < 100; ++i) {
      s.app.step();
      stumbles += fired(s.am, "LeftHit");
    }
    EXPECT_EQ(stumbles, 1);
    EXPECT_FALSE(s.runner->isGameOver);
    EXPECT_EQ(s.runner->CurrentPosition, P::Left1);
    // The bounce has brought the runner back close to its lane at -1.
    EXPECT_LT(s.runner->obj().position().x, -0.9f);
  }
}

TEST(MyCharacter, AContactCountsOnceWhileItGoesOnWhoeverReportsIt) {
  Street s;
  s.waitForTheDog();
  auto* car = s.obstacle("Obstacles", Vec3(10, 1.5f, 300))->getComponent<engine::BoxCollider>();
  engine::ControllerColliderHit hit;
  hit.collider = car;
  auto* side = s.right->getComponent<CharacterColliderScript>();
  // The controller and a side object touch the car in one step: one stumble.
  s.runner->onControllerColliderHit(hit);
  // Goes in through the side object's own callback, so the two reporters must share one record of
  // what is being touched.
  side->onTriggerEnter(*car);
  s.runner->onControllerColliderHit(hit);
  EXPECT_TRUE(s.runner->isPoliceIsNear);
  s.app.step();
  s.runner->onControllerColliderHit(hit);  // still touching in the next step
  side->onTriggerStay(*car);
  s.app.step();
  s.runner->onControllerColliderHit(hit);
  // With the dog near, a second counted stumble would have been a death. A run that still goes on
  // is the proof that the contact counted once.
  EXPECT_FALSE(s.runner->isGameOver);
  s.app.steps(2);  // a step without touching it
  s.runner->onControllerColliderHit(hit);  // a new contact, with the dog close
  EXPECT_TRUE(s.runner->isGameOver);

  // The runner's controller and capsule both report a trigger they enter: counted once.
  Street t;
  t.waitForTheDog();
  auto* manhole = t.obstacle("Manhole", Vec3(10, 0.6f, 300))->getComponent<engine::BoxCollider>();
  t.runner->onTriggerEnter(*manhole);
  t.runner->onTriggerEnter(*manhole);
  EXPECT_TRUE(t.runner->isPoliceIsNear);
  EXPECT_FALSE(t.runner->isGameOver);
}

TEST(MyCharacter, TheSweepFindsAHeadOnObstacle) {
  Street s;
  s.waitForTheDog();
  s.runner->CurrentPosition = P::Middle;
  // The car's back 0.03 ahead of the runner's front.
  s.obstacle("Obstacles", Vec3(0, 1.5f, 0.5f + 0.03f + 1));
  s.release();
  // In one frame at a speed of about 1 the controller moves some 0.02, less than the gap of 0.03,
  // so the car has to be found ahead of it and not by touch.
  s.app.step();
  EXPECT_TRUE(s.runner->isGameOver);
  EXPECT_TRUE(s.played("crash"));
  EXPECT_EQ(s.runner->obj().position().z, -2);  // stopped where it stood, then set back
}

TEST(MyCharacter, ATrashCanTakenOnceWhenTouchedByBothColliders) {
  Street s;
  s.waitForTheDog();
  s.runner->CurrentPosition = P::Middle;
  // Built by hand instead of with obstacle(): it is a trigger and gets no obstacle layer, so the
  // sweep does not look for it and the runner's colliders have to meet it.
  auto* can = Object::create("TrashCan");
  can->setTag("TrashCan");
  can->setPosition(Vec3(0, 1.5f, 3));
  auto* box = can->addComponent<engine::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize(Vec3(0.6f, 1, 0.6f));
  s.release(4);
  int stumbles = 0;
  // The loop lasts 3 s. Speeding up from 1 to 4 takes 1.5 s and covers about 3.75, so the runner
  // is past the can at z 3 well before the end.
  for (int i = 0; i < 150; ++i) {
    s.app.step();
    stumbles += fired(s.am, "LeftHit");
  }
  EXPECT_EQ(stumbles, 1);
  EXPECT_FALSE(s.runner->isGameOver);
  // The first touch switches the collider off, which leaves nothing for the second collider to
  // report.
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(s.played("trash"));
}

TEST(MyCharacter, Pickups) {
  Street s;
  s.waitForTheDog();
  // The purse is static and set to a known 10. The lives are compared with their count at this
  // point, whatever it is.
  ShopData::CoinsInHand = 10;
  const int lives = ShopData::KeyInHand;
  struct Pick {
    enumItemType kind;
    int coins;
  };
  std::vector<Object*> picks;
  for (const Pick p : {Pick{enumItemType::Coin, 2}, Pick{enumItemType::Gift, 0}, Pick{enumItemType::Life, 0},
                       Pick{enumItemType::Magnet, 0}}) {
    auto* o = Object::create("Pickup");
    o->setTag("Items");
    o->setPosition(Vec3(10, 1, 300));
    o->addComponent<engine::BoxCollider>()->setIsTrigger(true);
    auto* item = o->addComponent<Items>();
    item->ItemsType = p.kind;
    item->Coins = p.coins;
    // The kind's number is part of the name, so each of the four pickups has its own clip.
    item->clip = sound("pick" + std::to_string(int(p.kind)));
    picks.push_back(o);
  }
  // False for every pickup: taking one is not reported as a hit.
  for (Object* o : picks) EXPECT_FALSE(s.runner->HandelOnCollistion(*o->getComponent<engine::BoxCollider>(), false));
  // Touched again by the other collider before the end of the frame: counted once.
  for (Object* o : picks) s.runner->HandelOnCollistion(*o->getComponent<engine::BoxCollider>(), true);
  // 2 and not 4, although both loops touched the coin. The purse goes from 10 to 12, and the saved
  // copy must follow.
  EXPECT_EQ(MyCharacter::Coins, 2);
  EXPECT_EQ(s.gui->Coins->text, "2");
  EXPECT_EQ(ShopData::CoinsInHand, 12);
  EXPECT_EQ(engine::prefs().getInt("CoinsInHand"), 12);
  EXPECT_FALSE(picks[0]->activeSelf());
  EXPECT_TRUE(s.played("pick0"));
  EXPECT_EQ(s.runner->GiftCount, 1);
  // No frame runs after the touches, so the object is queued for removal but can still be asked.
  // The coin above is switched off instead of destroyed.
  EXPECT_TRUE(picks[1]->destroyQueued());
  EXPECT_EQ(ShopData::KeyInHand, lives + 1);
  EXPECT_TRUE(picks[2]->destroyQueued());
  EXPECT_FALSE(picks[3]->activeSelf());  // the magnet's routine takes its pickup back to the pool
  EXPECT_FALSE(picks[3]->destroyQueued());
}

// ============================================================================ speed, height, distance

TEST(MyCharacter, SpeedNearsItsTarget) {
  struct Case {
    const char* name;
    bool flying, kart;
    float start, target;
  };
  const Case cases[] = {
      {"on foot from 1", false, false, 1, 10},
      {"flying", true, false, 10, 15},
      {"in the kart", false, true, 10, 12},
      {"slowing down", false, false, 14, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Street s;
    s.waitForTheDog();
    s.release(10);
    s.runner->RunningSpeed = c.start;
    s.runner->isFlying = c.flying;
    s.runner->isInkart = c.kart;
    s.app.stepFor(1);
    const float moved = std::abs(s.runner->RunningSpeed - c.start);
    // The change in one second is 2 or the whole gap if that is smaller. From 1 the speed comes to
    // about 3, and in the kart the gap from 10 to 12 is just closed.
    EXPECT_NEAR(moved, std::min(2.0f, std::abs(c.target - c.start)), 0.05f);  // Acc 2 per second
    s.app.stepFor(5);
    // One frame changes the speed by 2 * 0.02 = 0.04, so it may end up to one step away from the
    // target. The widest gap, 9, takes 4.5 s of the 6 s given.
    EXPECT_NEAR(s.runner->RunningSpeed, c.target, 0.041f);
  }
}

TEST(MyCharacter, AnimationSpeed) {
  Street s;
  s.waitForTheDog();
  s.release(0);  // no target speed yet
  s.app.steps(3);
  // A target of 0 must not lead to an infinite or undefined playing speed. The lower limit is
  // expected instead.
  EXPECT_TRUE(std::isfinite(s.am->speed()));
  EXPECT_EQ(s.am->speed(), s.runner->RunningSpeedMin);
  s.runner->CurrentSpeed = 10;
  s.runner->RunningSpeed = 10 - 0.04f;  // one step below: the step lands on the target
  s.app.step();
  EXPECT_NEAR(s.am->speed(), 1.5f, 1e-4f);
  EXPECT_NEAR(s.amSub->speed(), 1.5f, 1e-4f);
}

TEST(MyCharacter, TheHeightNeverStaysBelowOneAndAHalf) {
  Street s;
  s.waitForTheDog();
  s.runner->CurrentPosition = P::Middle;
  s.runner->obj().setPosition(Vec3(0, 1.2f, -200));  // beyond the street's end: nothing holds it up
  s.app.step();
  EXPECT_EQ(s.runner->obj().position().y, 1.2f);  // not before the intro releases the runner
  s.release(0);
  s.app.step();
  // 1.5 is the limit that sets it off, but the runner is put back at its full standing height, not
  // at 1.5.
  EXPECT_EQ(s.runner->obj().position().y, 1.67933f);
}

TEST(MyCharacter, DistanceAndScoreCountFromWhereTheRunnerStarts) {
  // Starts at z 50, so a distance counted from the world's origin would be 50 too large.
  Street s(0, 0, 50);
  s.waitForTheDog();
  s.runner->CurrentPosition = P::Middle;
  const float z0 = s.runner->obj().position().z;
  s.release(10);
  s.app.stepFor(2);
  const float run = s.runner->obj().position().z - z0;
  // The speed climbs from 1 to 5 in these 2 s, which makes about 6. The lower bound leaves room
  // and just shows a real run.
  EXPECT_GT(run, 3.5f);
  EXPECT_NEAR(MyCharacter::MetersRun, run, 0.05f);
  // The score shows whole metres rounded down: 5.9 would read "5".
  EXPECT_EQ(s.gui->Score->text, std::to_string(int(std::floor(MyCharacter::MetersRun))));
  EXPECT_NE(s.runner->gameStartTime, -1);
}

}  // namespace
