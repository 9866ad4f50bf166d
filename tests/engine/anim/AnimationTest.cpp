#include <gtest/gtest.h>

#include "AnimTestSupport.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using animtest::MessageHook;
using animtest::Receiver;
using engine::testing::HeadlessApp;

namespace {

// x goes 0 -> 1 over 1 s; `name` tells the clips apart.
std::shared_ptr<AnimationClip> slide(const std::string& name, float fromX, float toX, WrapMode wrap = WrapMode::Once) {
  auto c = std::make_shared<AnimationClip>(name, wrap);
  c->setCurve("", ClipProperty::LocalPosition, 0, AnimationCurve::linear(0, fromX, 1, toX));
  return c;
}

struct Player {
  Object* object;
  Animation* animation;
  Receiver* receiver;
};

Player makePlayer() {
  Object* o = Object::create("Trashcan");
  auto* a = o->addComponent<Animation>();
  auto* r = o->addComponent<Receiver>();
  return {o, a, r};
}

TEST(Animation, PlaysByNameAndAOnceClipStopsAtItsEnd) {
  HeadlessApp app;
  Player p = makePlayer();
  p.animation->addClip(slide("Tip", 0, 1));
  EXPECT_NE(p.animation->getClip("Tip"), nullptr);
  EXPECT_EQ(p.animation->getClip("Nope"), nullptr);
  ASSERT_TRUE(p.animation->play("Tip"));
  EXPECT_TRUE(p.animation->isPlaying());
  EXPECT_TRUE(p.animation->isPlaying("Tip"));
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 0.25f, 1e-5);
  app.steps(3, 0.25);
  EXPECT_NEAR(p.object->localPosition().x, 1.0f, 1e-5);
  EXPECT_FALSE(p.animation->isPlaying());  // ended, holding its last pose
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 1.0f, 1e-5);
  ASSERT_TRUE(p.animation->play("Tip"));  // over again from the start
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 0.25f, 1e-5);
}

TEST(Animation, LoopAndPingPongKeepPlaying) {
  struct Row {
    WrapMode wrap;
    float xAfter1_25s;
  } rows[] = {{WrapMode::Loop, 0.25f}, {WrapMode::PingPong, 0.75f}};
  for (const Row& r : rows) {
    HeadlessApp app;
    Player p = makePlayer();
    p.animation->addClip(slide("Spin", 0, 1, r.wrap));
    p.animation->play("Spin");
    app.steps(5, 0.25);
    EXPECT_NEAR(p.object->localPosition().x, r.xAfter1_25s, 1e-5) << int(r.wrap);
    EXPECT_TRUE(p.animation->isPlaying());
  }
}

TEST(Animation, StopRewindSpeedAndUnknownNames) {
  HeadlessApp app;
  Player p = makePlayer();
  p.animation->addClip(slide("Tip", 0, 1));
  p.animation->play("Tip");
  app.step(0.25);
  p.animation->stop();
  EXPECT_FALSE(p.animation->isPlaying());
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 0.25f, 1e-5);  // stop leaves the pose

  p.animation->play("Tip");
  app.step(0.25);
  app.step(0.25);
  p.animation->rewind();
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 0.25f, 1e-5);

  p.animation->setSpeed(2.0f);
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 0.75f, 1e-5);

  LogCapture log;
  EXPECT_FALSE(p.animation->play("Nope"));
  EXPECT_TRUE(log.contains("no clip named 'Nope'"));
  EXPECT_TRUE(p.animation->isPlaying("Tip"));  // a failed play changes nothing
}

TEST(Animation, PlayingAClipThatPlaysGoesOnWithoutRewinding) {
  HeadlessApp app;
  Player p = makePlayer();
  p.animation->addClip(slide("A", 0, 1));
  p.animation->addClip(slide("B", 5, 6));
  p.animation->play("A");
  app.step(0.25);
  p.animation->play("A");
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 0.5f, 1e-5);
  p.animation->play("B");
  EXPECT_FALSE(p.animation->isPlaying("A"));
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 5.25f, 1e-5);
}

TEST(Animation, CrossFadeBlendsAndEndsOnTheNewClip) {
  HeadlessApp app;
  Player p = makePlayer();
  p.animation->addClip(slide("Walk", 0, 0, WrapMode::Loop));   // holds x = 0
  p.animation->addClip(slide("Run", 10, 10, WrapMode::Loop));  // holds x = 10
  p.animation->play("Walk");
  app.step(0.1);
  p.animation->crossFade("Run", 0.5f);
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 5.0f, 1e-4);  // half way through the fade
  EXPECT_TRUE(p.animation->isPlaying("Walk"));
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 10.0f, 1e-4);
  EXPECT_FALSE(p.animation->isPlaying("Walk"));
  EXPECT_TRUE(p.animation->isPlaying("Run"));
  app.step(0.25);
  EXPECT_NEAR(p.object->localPosition().x, 10.0f, 1e-4);
}

TEST(Animation, DefaultClipPlaysAutomaticallyWhenEnabled) {
  HeadlessApp app;
  Object* o = Object::create("Block");
  o->setActive(false);
  auto* a = o->addComponent<Animation>();
  a->clip = slide("Rise", 0, 1);
  o->setActive(true);
  app.step(0.25);
  EXPECT_TRUE(a->isPlaying("Rise"));
  EXPECT_NEAR(o->localPosition().x, 0.25f, 1e-5);

  Object* quiet = Object::create("Quiet");
  quiet->setActive(false);
  auto* q = quiet->addComponent<Animation>();
  q->clip = slide("Rise", 0, 1);
  q->playAutomatically = false;
  quiet->setActive(true);
  app.step(0.25);
  EXPECT_FALSE(q->isPlaying());
}

TEST(Animation, ClipEventsCallTheObjectOncePerPass) {
  HeadlessApp app;
  Player p = makePlayer();
  auto c = slide("Run", 0, 1, WrapMode::Loop);
  c->setLength(0.25f);
  c->addEvent(0.1f, "LeftStep");
  c->addEvent(0.2f, "RightStep", 2);
  p.animation->addClip(c);
  p.animation->play("Run");
  app.steps(2, 0.055);  // to 0.11: the left step
  EXPECT_EQ(p.receiver->calls, (std::vector<std::string>{"LeftStep"}));
  app.step(1.0 / 3.0);  // to 0.443: one long frame over the right step, a loop and a left step
  EXPECT_EQ(p.receiver->calls, (std::vector<std::string>{"LeftStep", "RightStep(2)", "LeftStep"}));
  Time::setTimeScale(3.0f);
  app.step(1.0 / 3.0);  // a whole second of game time: four more loops
  EXPECT_EQ(p.receiver->count("LeftStep"), 6);
  EXPECT_EQ(p.receiver->count("RightStep(2)"), 5);
}

TEST(Animation, EventHandlerMayStopThePlayer) {
  HeadlessApp app;
  Object* o = Object::create("Box");
  auto* a = o->addComponent<Animation>();
  auto* s = o->addComponent<MessageHook>();
  s->name = "Open";
  s->action = [a] { a->stop(); };
  auto c = slide("Open", 0, 1);
  c->addEvent(0.1f, "Open");
  c->addEvent(0.2f, "Open");
  a->addClip(c);
  a->play("Open");
  app.step(0.3);
  EXPECT_EQ(s->calls, 1);  // the second event belonged to the stopped playback
  EXPECT_FALSE(a->isPlaying());
}

}  // namespace

namespace {

// Frame times are floats: 0.02 s frames add up to a hair under a clip's length. The clip still
// ends, on its last pose, on the frame that reaches its end.
TEST(Animation, OnceClipEndsOnTheFrameThatReachesItsEnd) {
  HeadlessApp app;
  Player p = makePlayer();
  auto c = slide("Tip", 0, 1);
  c->setLength(0.5f);
  c->addEvent(0.5f, "Tipped");
  p.animation->addClip(c);
  p.animation->play("Tip");
  app.steps(24, 0.02);
  EXPECT_TRUE(p.animation->isPlaying());
  app.step(0.02);
  EXPECT_EQ(p.receiver->count("Tipped"), 1);
  EXPECT_FALSE(p.animation->isPlaying());
  EXPECT_NEAR(p.object->localPosition().x, 0.5f, 1e-6);
}

// A clip that takes no time (one pose) sends its events and ends on its first frame.
TEST(Animation, ClipWithoutLengthPlaysOnceAndEnds) {
  HeadlessApp app;
  Player p = makePlayer();
  auto c = std::make_shared<AnimationClip>("Pose");
  c->setCurve("", ClipProperty::LocalPosition, 1, AnimationCurve({{0.0f, 3.0f}}));
  c->addEvent(0.0f, "Posed");
  p.animation->addClip(c);
  p.animation->play("Pose");
  Time::setTimeScale(0.0f);
  app.step(0.1);  // game time stands still: so does the clip
  EXPECT_TRUE(p.animation->isPlaying());
  EXPECT_TRUE(p.receiver->calls.empty());
  Time::setTimeScale(1.0f);
  app.step(0.1);
  EXPECT_EQ(p.receiver->calls, (std::vector<std::string>{"Posed"}));
  EXPECT_FLOAT_EQ(p.object->localPosition().y, 3.0f);
  EXPECT_FALSE(p.animation->isPlaying());
  app.steps(3, 0.1);
  EXPECT_EQ(p.receiver->calls.size(), 1u);
}

// An end event that rewinds its clip starts it over instead of letting it stop.
TEST(Animation, EndEventThatRewindsKeepsTheClipPlaying) {
  HeadlessApp app;
  Object* o = Object::create("Wheel");
  auto* a = o->addComponent<Animation>();
  auto* w = o->addComponent<MessageHook>();
  w->name = "Round";
  w->action = [a] { a->rewind("Turn"); };
  auto c = slide("Turn", 0, 1);
  c->setLength(0.5f);
  c->addEvent(0.5f, "Round");
  a->addClip(c);
  a->play("Turn");
  app.steps(2, 0.25);
  EXPECT_EQ(w->calls, 1);
  EXPECT_TRUE(a->isPlaying("Turn"));
  app.step(0.25);
  EXPECT_NEAR(o->localPosition().x, 0.25f, 1e-5);
  app.step(0.25);
  EXPECT_EQ(w->calls, 2);
}

}  // namespace
