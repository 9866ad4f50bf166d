// The egg opening: the scratch stage's end, the slice, the pop and the gift, the leave buttons
// with the clearing after the scratch stage, and the shake.
#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/TouchGestures.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Screen.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Image.hpp"
#include "menus/InnerEggClick.hpp"
#include "menus/InnerUI.hpp"
#include "menus/ScratchIt.hpp"
#include "menus/ShakEgg.hpp"
#include "menus/SliceInTheMiddle.hpp"
#include "tests/support/FakeAdService.hpp"

namespace {

using engine::Object;
using engine::testing::FakeAdService;

// A controller with one trigger and no transition that could use it up. Once the code under test
// sets the trigger it stays set, so getBool can still find it after further frames.
std::shared_ptr<const engine::AnimatorController> triggers(const char* name) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addParameter({name, engine::AnimatorParameterType::Trigger});
  c->addState({.name = "Idle", .length = 1, .loop = true});
  return c;
}

// For prompts and parts that start switched off, so a test can see the code under test switch them
// on.
Object* hidden(const char* name) {
  Object* o = Object::create(name);
  o->setActive(false);
  return o;
}

// The egg scene built by hand, with the scratch layers, the slice and the pop wired to one
// InnerUI. The helpers below bring it to the stage that a test starts from.
struct Opening {
  engine::testing::HeadlessApp h;
  InnerUI* ui = nullptr;
  engine::Image* bar = nullptr;
  ScratchIt *left = nullptr, *right = nullptr;
  SliceInTheMiddle* slice = nullptr;
  InnerEggClick* pop = nullptr;
  Object *egg = nullptr, *inner = nullptr, *gift = nullptr, *step1 = nullptr;

  Opening() {
    // Gesture listeners are static. Those of an earlier fixture would otherwise still be called
    // after their objects are gone.
    engine::TouchGestures::clearListeners();
    // The current scene count serves as the build index, so each scene is appended after the one
    // before. The builders are empty, because the tests look at the active scene's name.
    for (const char* name : {"GameEgg", "EggMainmenue", "MainMenue"})
      h.scenes().registerScene(name, h.scenes().sceneCountInBuildSettings(), [] {});
    // The load gets a frame to take effect before anything is created, so the objects below are
    // made in GameEgg and not in the scene it replaces.
    h.scenes().loadScene("GameEgg");
    h.step();
    ui = Object::create("InnerUI")->addComponent<InnerUI>();
    bar = Object::create("Bar")->addComponent<engine::Image>();
    ui->progressBar = bar;
    // Layers without a picture never measure by themselves: the tests set their measures.
    left = Object::create("Left")->addComponent<ScratchIt>();
    right = Object::create("Right")->addComponent<ScratchIt>();
    ui->Left = left;
    ui->Right = right;
    ui->RubToturial = hidden("RubToturial");
    ui->TapOpen = hidden("TapOpen");
    ui->ActivateSliceToturial = hidden("ActivateSliceToturial");
    ui->PintchToturial = hidden("PintchToturial");
    step1 = hidden("Step1");
    ui->Step1 = {step1};
    egg = Object::create("Egg");
    egg->addComponent<engine::SphereCollider>();
    egg->addComponent<engine::Animator>()->setController(triggers("isSplite"));
    ui->Egg = egg;
    inner = hidden("InnerEgg");
    inner->addComponent<engine::Animator>()->setController(triggers("isPopUp"));
    slice = Object::create("Slice")->addComponent<SliceInTheMiddle>();
    slice->UI = ui;
    slice->egg = egg;
    slice->InnerEgg = inner;
    slice->InnerEggShell1 = Object::create("Shell1");
    slice->InnerEggShell2 = Object::create("Shell2");
    // InnerEggClick sits on the hidden inner egg, so it gets no frames until the split switches
    // that object on.
    pop = inner->addComponent<InnerEggClick>();
    pop->UI = ui;
    gift = hidden("GiftRoot");
    pop->GiftRoot = gift;
    h.step();
  }
  // InnerUI adds up the two measures and caps the bar at 1: 0.5 and 0.45 fill it to 0.95, while
  // 0.6 and 0.6 fill it to 1. The step lets it read them.
  void measures(float l, float r) {
    left->scratchCompleted = l;
    right->scratchCompleted = r;
    h.step();
  }
  // The sum of 1.2 ends the stage in the first frame, and the second frame sees the layers
  // destroyed. After this call left and right point to nothing, so measures() must not be used
  // again.
  void finishScratching() {
    measures(0.6f, 0.6f);
    h.step();
  }
  // Three frames: pressed at fromY, still held at toY, then released there. Equal heights make a
  // tap, different ones a vertical drag, since x stays at 600.
  void release(float fromY, float toY) {
    engine::Input::feedMouse(600, fromY, true);
    h.step();
    engine::Input::feedMouse(600, toY, true);
    h.step();
    engine::Input::feedMouse(600, toY, false);
    h.step();
  }
  // The order matters: the end of scratching shows the tap prompt, TOPen() swaps it for the slice
  // prompt, and SlideOpen() closes that one. While a prompt is up, taps on the egg do not count.
  void readyToSlice() {
    finishScratching();
    ui->TOPen();
    ui->SlideOpen();
    h.step();
  }
};

TEST(EggOpeningTest, TheScratchStageEndsAboveNinetyFivePercent) {
  Opening o;
  o.measures(0.5f, 0.45f);
  EXPECT_FLOAT_EQ(o.bar->fillAmount, 0.95f);
  // The bound is strict: a sum of exactly 0.95 leaves the stage open.
  o.measures(0.95f, 0);
  EXPECT_FALSE(o.ui->isScrecthFinished);
  EXPECT_FALSE(o.ui->TapOpen->activeSelf());
  o.measures(0.6f, 0.6f);  // two layers with a third of each cleared
  EXPECT_TRUE(o.ui->isScrecthFinished);
  EXPECT_FLOAT_EQ(o.bar->fillAmount, 1);
  EXPECT_TRUE(o.ui->TapOpen->activeSelf());
  EXPECT_TRUE(o.step1->activeSelf());
  // The layers are destroyed and not merely hidden, so the handles read as empty and a search by
  // name fails.
  o.h.step();
  EXPECT_FALSE(o.ui->Left.get());
  EXPECT_FALSE(o.ui->Right.get());
  EXPECT_FALSE(engine::find("Left"));
}

TEST(EggOpeningTest, TheRotateButtonsTurnTheEggExceptWhileTheSlicePromptShows) {
  Opening o;
  o.ui->RotateLeftPressed();
  o.h.stepFor(1.0);
  o.ui->RotateLeftRelesed();
  // One second of holding turns the egg by about 50 degrees. The tolerance leaves room for a frame
  // more or less.
  EXPECT_NEAR(o.egg->localEulerAngles().z, 50, 1.5f);
  o.ui->ActivateSliceToturial->setActive(true);
  // The right button stays pressed from here on. While the prompt shows the egg stands still, and
  // once SlideOpen() closes it half a second turns the egg back by 25 degrees, from 50 to 25,
  // without a new press.
  o.ui->RotateRightPressed();
  o.h.stepFor(0.5);
  EXPECT_NEAR(o.egg->localEulerAngles().z, 50, 1.5f);
  o.ui->SlideOpen();
  o.h.stepFor(0.5);
  EXPECT_NEAR(o.egg->localEulerAngles().z, 25, 1.5f);
}

TEST(EggOpeningTest, ALongVerticalDragSplitsTheEggAndAShortOneDoesNot) {
  // The drags end at 350 and 351. Exactly 150 is still too short, so the bound is strict.
  for (float drag : {150.0f, 151.0f}) {
    Opening o;
    o.readyToSlice();
    o.release(200, 200 + drag);
    EXPECT_EQ(o.slice->isExplode, drag > 150) << drag;
    EXPECT_EQ(o.inner->activeSelf(), drag > 150);
    EXPECT_EQ(o.ui->PintchToturial->activeSelf(), drag > 150);
    // The split switches the outer egg's collider off, while a drag that is too short leaves it
    // on.
    EXPECT_EQ(o.egg->getComponent<engine::SphereCollider>()->enabled(), drag <= 150);
    if (drag > 150) {
      EXPECT_TRUE(o.egg->getComponent<engine::Animator>()->getBool("isSplite"));
    }
  }
}

TEST(EggOpeningTest, TheSixthTapSplitsTheEggAndTapsUnderAPromptDoNotCount) {
  Opening o;
  o.release(300, 300);  // before the scratch stage ends
  o.finishScratching();
  o.release(300, 300);  // the tap prompt shows
  o.ui->TOPen();
  o.release(300, 300);  // the slice prompt shows
  EXPECT_EQ(o.slice->Tap, 0);
  o.ui->SlideOpen();
  o.h.step();
  // These taps have no vertical travel, so it is their number and not a drag that splits the egg
  // at the sixth.
  for (int tap = 1; tap <= 5; ++tap) o.release(300, 300);
  EXPECT_EQ(o.slice->Tap, 5);
  EXPECT_FALSE(o.slice->isExplode);
  o.release(300, 300);
  EXPECT_TRUE(o.slice->isExplode);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
}

TEST(EggOpeningTest, TheShellsGoFiveSecondsAfterTheSplitAndTheGiftComesAfterThePop) {
  Opening o;
  o.readyToSlice();
  o.release(100, 400);
  ASSERT_TRUE(o.slice->isExplode);
  // While the pinch prompt shows, taps and pinches do nothing.
  engine::TouchGestures::onSimpleTap.raise(engine::Gesture{});
  engine::TouchGestures::onPinchIn.raise(engine::Gesture{});
  // A pop brings the gift in under 2 seconds, as the end of this test shows. Its absence after
  // this wait means that both gestures were ignored.
  o.h.stepFor(2.0);
  EXPECT_FALSE(o.gift->activeSelf());
  o.ui->Pinctch();
  o.h.steps(2);
  EXPECT_FALSE(o.ui->PintchToturial->activeSelf());
  // Together with the 2 seconds and the few frames above, about 4.7 seconds have passed since the
  // split. The next 0.4 seconds carry the clock past 5.
  o.h.stepFor(2.7);
  EXPECT_TRUE(o.slice->InnerEggShell1->activeSelf());
  o.h.stepFor(0.4);
  EXPECT_FALSE(o.slice->InnerEggShell1->activeSelf());
  EXPECT_FALSE(o.slice->InnerEggShell2->activeSelf());

  engine::TouchGestures::onPinchIn.raise(engine::Gesture{});
  // Read without a step in between: the pinch is handled while the event is being raised.
  EXPECT_TRUE(o.inner->getComponent<engine::Animator>()->getBool("isPopUp"));
  // The gift appears between 1.7 and 1.9 seconds after the pop, and the InnerUI object is switched
  // off by then.
  o.h.stepFor(1.7);
  EXPECT_FALSE(o.gift->activeSelf());
  o.h.stepFor(0.2);
  EXPECT_TRUE(o.gift->activeSelf());
  EXPECT_FALSE(o.ui->obj().activeSelf());
}

TEST(EggOpeningTest, LeavingLoadsInTheAdsAnswerAndSurvivesTheClearing) {
  {
    // The inner block ends this fixture and its app before the second one is built.
    Opening o;  // no ad service: at once
    o.ui->LoadGame();
    o.h.step();
    EXPECT_EQ(o.h.scenes().activeScene().name, "MainMenue");
  }
  Opening o;
  FakeAdService* ads = FakeAdService::create();
  o.finishScratching();
  o.h.stepFor(0.3);
  o.ui->LoadEggs();  // 0.2 s before the clearing
  ASSERT_EQ(ads->requests.size(), 1u);
  EXPECT_EQ(ads->requests[0].method, "QuorzelShowVideoAd");
  EXPECT_EQ(ads->requests[0].sender.get(), o.ui->object());
  // The clearing comes half a second after the scratch stage. This wait runs from 0.3 to 0.8
  // seconds, so it passes the clearing while the ad is still unanswered, and the chosen scene must
  // survive it.
  o.h.stepFor(0.5);
  EXPECT_EQ(o.ui->loadSceneName, "EggMainmenue");
  // The scene loads even though the answer is false: the result of the ad does not decide whether
  // the player may leave.
  EXPECT_TRUE(ads->answer(false));
  o.h.step();
  EXPECT_EQ(o.h.scenes().activeScene().name, "EggMainmenue");
}

TEST(EggOpeningTest, ThePendingSceneIsForgottenHalfASecondAfterTheScratchStage) {
  Opening o;
  // The name is set directly and not through a leave button, so no request is pending and the
  // clearing may drop it.
  o.ui->loadSceneName = "MainMenue";
  o.finishScratching();
  o.h.stepFor(0.6);
  EXPECT_EQ(o.ui->loadSceneName, "");
  // With the name forgotten, an answer to an ad loads nothing and the active scene stays GameEgg.
  o.ui->QuorzelVideoAdFinished(true);
  o.h.step();
  EXPECT_EQ(o.h.scenes().activeScene().name, "GameEgg");
}

TEST(EggOpeningTest, AShakePushesTheEggOncePerSecondAgainstTheStartReading) {
  engine::testing::HeadlessApp h;
  // Set before the component exists, because its first reading becomes the one that later readings
  // are measured against.
  engine::Input::setAcceleration({0, -1, 0});
  Object* egg = Object::create("Egg");
  auto* body = egg->addComponent<engine::Rigidbody>();
  // Without gravity the body's speed comes from the pushes alone, so zero means that none has
  // happened.
  body->setUseGravity(false);
  egg->addComponent<engine::SphereCollider>();
  auto* shake = egg->addComponent<ShakEgg>();
  shake->isShake = true;
  h.step();
  // The threshold is held against the squared distance. A reading 1.5 away gives 2.25, which is
  // below 4, and one 2.5 away gives 6.25, which is above it.
  EXPECT_FLOAT_EQ(shake->shakeDetectionThreshold, 4);
  // A factor of 0 keeps the start reading as the reference for good. With a factor that follows
  // the readings, a steady tilt would soon stop counting as a shake.
  EXPECT_FLOAT_EQ(shake->lowPassFilterFactor, 0);
  engine::Input::setAcceleration({1.5f, -1, 0});  // 1.5 from the start reading: no shake
  h.step();
  EXPECT_FLOAT_EQ(glm::length(body->velocity()), 0);
  engine::Input::setAcceleration({2.5f, -1, 0});
  h.step();
  const float pushed = glm::length(body->velocity());
  EXPECT_GT(pushed, 0);
  int pushes = 1;
  float last = pushed;
  // The loop stops 10 frames short of three seconds at 60 frames per second. Pushes fall at about
  // 0, 1 and 2 seconds, and the one due at 3 stays outside.
  for (int frame = 0; frame < 60 * 3 - 10; ++frame) {
    h.step();
    const float now = glm::length(body->velocity());
    // The body keeps its speed between pushes, so a jump of more than 1 within one frame marks a
    // new push.
    if (now > last + 1) ++pushes;
    last = now;
  }
  EXPECT_EQ(pushes, 3) << "one push per second";

  // A kernel of no width follows each reading at once: nothing is ever far from it.
  Object* other = Object::create("Other");
  other->addComponent<engine::Rigidbody>()->setUseGravity(false);
  auto* wide = other->addComponent<ShakEgg>();
  // Must be set before the step, since the component works out its filter factor from it when it
  // starts.
  wide->lowPassKernelWidthInSeconds = 0;
  h.step();
  EXPECT_FLOAT_EQ(wide->lowPassFilterFactor, 1);
}

}  // namespace
