/*
 * Drives an Animator frame by frame and checks which state it is in, how far that state has played
 * and which messages its object receives. A test fills an AnimatorController with parameters,
 * states and transitions, hands it to an Animator on a new Object, then mixes parameter setters
 * with app.step and reads the result. The HeadlessApp comes first in every test, before the
 * objects its steps will move. Parameter changes show their effect at the next step, whereas play,
 * setController and rebind act at once. A frame that takes a transition leaves the new state at
 * time zero, and many of the expected numbers count on that.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using animtest::MessageHook;
using animtest::Receiver;
using engine::testing::HeadlessApp;

namespace {

using Ctrl = std::shared_ptr<AnimatorController>;

AnimatorParameter trigger(std::string name) { return {std::move(name), AnimatorParameterType::Trigger}; }

// Adds the optional Receiver before the controller is set, so that it is in place before the first
// event can be sent. The returned pointers are plain observers; no test deletes them.
Animator* animate(const Ctrl& c, Receiver** receiver = nullptr) {
  Object* o = Object::create("Runner");
  auto* a = o->addComponent<Animator>();
  if (receiver) *receiver = o->addComponent<Receiver>();
  a->setController(c);
  return a;
}

std::string current(const Animator* a) { return a->getCurrentStateInfo().name; }

// The runner's jump: a trigger starts it, the end of the jump state leads back to the run.
TEST(Animator, TriggerStartsAStateAndItsEndLeadsBack) {
  // Declared before the object is built and left in scope to the end, since its steps are what
  // move the animator.
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addParameter(trigger("JumpStart"));
  c->addState({.name = "Run", .length = 0.8f, .loop = true});
  c->addState({.name = "Jump", .length = 0.5f});
  // No exit time and no duration: the condition alone decides, and the switch happens within one
  // frame.
  c->addTransition({.from = "Run", .to = "Jump", .conditions = {{"JumpStart"}}});
  c->addTransition({.from = "Jump", .to = "Run", .hasExitTime = true, .exitTime = 1.0f});
  Animator* a = animate(c);
  EXPECT_TRUE(a->isInitialized());
  app.step(0.1);
  EXPECT_TRUE(a->getCurrentStateInfo().isName("Run"));
  a->setTrigger("JumpStart");
  // A trigger reads as true through getBool while it is pending, which is how the test can watch
  // it being consumed.
  EXPECT_TRUE(a->getBool("JumpStart"));
  app.step(0.1);
  EXPECT_TRUE(a->getCurrentStateInfo().isName("Jump"));
  EXPECT_FALSE(a->getBool("JumpStart"));  // consumed by the transition
  // Four frames of 0.1 s give 0.4 / 0.5 = 0.8. The frame that took the trigger added nothing to
  // Jump; had it done so, these four would already reach the end.
  app.steps(4, 0.1);
  EXPECT_EQ(current(a), "Jump");
  EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 0.8f, 1e-5);
  app.step(0.1);  // the jump's end
  EXPECT_EQ(current(a), "Run");
  // The time left over is not carried across: Run begins at zero on the frame that ends Jump.
  EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 0.0f, 1e-6);
}

// Both states leave on the same trigger, so a trigger that counted more than once would send the
// animator back again.
TEST(Animator, TriggerIsConsumedByOneTransitionOnly) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addParameter(trigger("Turn"));
  c->addState({.name = "Left", .length = 1.0f, .loop = true});
  c->addState({.name = "Right", .length = 1.0f, .loop = true});
  c->addTransition({.from = "Left", .to = "Right", .conditions = {{"Turn"}}});
  c->addTransition({.from = "Right", .to = "Left", .conditions = {{"Turn"}}});
  Animator* a = animate(c);
  app.step();
  a->setTrigger("Turn");
  a->setTrigger("Turn");  // set twice before a frame: still one trigger
  // If the two sets were queued as two triggers, the second frame would return to Left and the
  // state would stay there.
  app.steps(5);
  EXPECT_EQ(current(a), "Right");
  a->setTrigger("Turn");
  app.step();
  EXPECT_EQ(current(a), "Left");
}

TEST(Animator, UnusedTriggerWaitsUntilATransitionTakesItOrItIsReset) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addParameter(trigger("HitAction"));
  c->addParameter({"Ready", AnimatorParameterType::Bool});
  c->addState({.name = "Intro", .length = 1.0f, .loop = true});
  c->addState({.name = "Idle", .length = 1.0f, .loop = true});
  c->addState({.name = "Hit", .length = 0.5f});
  // Intro listens to Ready only, so a pending HitAction has to outlast the frames spent here.
  c->addTransition({.from = "Intro", .to = "Idle", .conditions = {{"Ready"}}});
  c->addTransition({.from = "Idle", .to = "Hit", .conditions = {{"HitAction"}}});
  Animator* a = animate(c);
  a->setTrigger("HitAction");
  app.steps(3);
  EXPECT_EQ(current(a), "Intro");
  EXPECT_TRUE(a->getBool("HitAction"));  // nothing in Intro uses it
  a->setBool("Ready", true);
  app.step();
  EXPECT_EQ(current(a), "Idle");
  // The trigger was already pending when Idle was entered, yet Hit follows one frame later: the
  // frame that went from Intro to Idle did not go on through a second transition.
  app.step();
  EXPECT_EQ(current(a), "Hit");

  // Hit has no transition of its own leading out, so play is what brings the animator back to Idle
  // for the reset check.
  a->play("Idle");
  a->setTrigger("HitAction");
  // Setting and resetting between two frames leaves nothing behind; without the reset the next
  // step would enter Hit.
  a->resetTrigger("HitAction");
  app.steps(3);
  EXPECT_EQ(current(a), "Idle");
}

// Any-state transitions are taken from every state, before the state's own transitions, and
// do not restart the state they lead to unless asked.
TEST(Animator, AnyStateTransitions) {
  const char* starts[] = {"Idle", "Run", "Fall"};
  for (const char* start : starts) {
    // A new app, controller and object for each start state, so no trigger or time carries over
    // from the previous round.
    HeadlessApp app;
    auto c = std::make_shared<AnimatorController>();
    c->addParameter(trigger("Dead"));
    c->addParameter({"Go", AnimatorParameterType::Bool});
    c->addState({.name = "Idle", .length = 1.0f, .loop = true});
    c->addState({.name = "Run", .length = 1.0f, .loop = true});
    c->addState({.name = "Fall", .length = 1.0f});
    c->addState({.name = "Die", .length = 2.0f});
    c->addTransition({.from = "Idle", .to = "Run", .conditions = {{"Go"}}});
    c->addAnyStateTransition({.to = "Die", .conditions = {{"Dead"}}});
    Animator* a = animate(c);
    // Called before the first frame, so the run starts in the chosen state instead of the default
    // one. Both Fall, which does not loop, and the two looping states must give way to Die.
    a->play(start);
    app.step(0.1);
    a->setBool("Go", true);  // Idle -> Run holds too: the any-state one comes first
    a->setTrigger("Dead");
    app.step(0.1);
    EXPECT_EQ(current(a), "Die") << start;
    // Die was entered at 0, so this brings it to 0.5 s. The next frame, with the trigger set
    // again, makes 0.6 s, and 0.6 / 2.0 = 0.3; a restart would read 0.
    app.steps(5, 0.1);
    a->setTrigger("Dead");
    app.step(0.1);
    EXPECT_EQ(current(a), "Die") << start;
    EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 0.3f, 1e-5) << start << ": not restarted";
  }
}

TEST(Animator, AnyStateTransitionMayRestartItsOwnState) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addParameter(trigger("Tap"));
  c->addState({.name = "Wobble", .length = 1.0f});
  // canTransitionToSelf is what lets the transition lead from Wobble to Wobble; the previous test
  // shows the behaviour without it.
  c->addAnyStateTransition({.to = "Wobble", .conditions = {{"Tap"}}, .canTransitionToSelf = true});
  Animator* a = animate(c);
  app.steps(3, 0.1);
  a->setTrigger("Tap");
  // This frame takes the transition and puts Wobble back to 0, the next one plays 0.1 s of it.
  // Without the restart the five frames would add up to 0.5.
  app.step(0.1);
  app.step(0.1);
  EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 0.1f, 1e-5);
}

// Each row sets one parameter and lets one frame decide whether A leaves for B. The comparisons
// are strict: Greater with threshold 1 holds for 2 but not for 1.
TEST(Animator, ConditionsCompareParameters) {
  struct Row {
    const char* name;
    AnimatorParameterType type;
    ConditionMode mode;
    float threshold;
    float value;  // set as the parameter's type
    // Whether the animator is in B after that one frame.
    bool taken;
  } rows[] = {
      {"bool if, set", AnimatorParameterType::Bool, ConditionMode::If, 0, 1, true},
      {"bool if, clear", AnimatorParameterType::Bool, ConditionMode::If, 0, 0, false},
      {"bool if-not, clear", AnimatorParameterType::Bool, ConditionMode::IfNot, 0, 0, true},
      {"int greater", AnimatorParameterType::Int, ConditionMode::Greater, 1, 2, true},
      {"int greater, equal", AnimatorParameterType::Int, ConditionMode::Greater, 1, 1, false},
      {"int less", AnimatorParameterType::Int, ConditionMode::Less, 1, 0, true},
      {"int equals", AnimatorParameterType::Int, ConditionMode::Equals, 1, 1, true},
      {"int equals, other", AnimatorParameterType::Int, ConditionMode::Equals, 1, 0, false},
      {"int not equal", AnimatorParameterType::Int, ConditionMode::NotEqual, 1, 0, true},
      {"float greater", AnimatorParameterType::Float, ConditionMode::Greater, 0.1f, 0.5f, true},
      {"float greater, below", AnimatorParameterType::Float, ConditionMode::Greater, 0.1f, 0.05f, false},
      {"float less", AnimatorParameterType::Float, ConditionMode::Less, 0.1f, 0.05f, true},
  };
  for (const Row& r : rows) {
    HeadlessApp app;
    auto c = std::make_shared<AnimatorController>();
    c->addParameter({"p", r.type});
    c->addState({.name = "A", .length = 1.0f, .loop = true});
    c->addState({.name = "B", .length = 1.0f, .loop = true});
    c->addTransition({.from = "A", .to = "B", .conditions = {{"p", r.mode, r.threshold}}});
    Animator* a = animate(c);
    // The setter has to fit the declared type, because a value of another type is refused and the
    // parameter keeps its old value. Float rows go through the default branch; there are no
    // trigger rows.
    switch (r.type) {
      case AnimatorParameterType::Bool: a->setBool("p", r.value != 0); break;
      case AnimatorParameterType::Int: a->setInteger("p", int(r.value)); break;
      default: a->setFloat("p", r.value); break;
    }
    // The transition has no exit time, so the length of this frame does not matter.
    app.step();
    EXPECT_EQ(current(a) == "B", r.taken) << r.name;
  }
}

// The two speeds multiply. Normalized time is frames * 0.25 * stateSpeed * animatorSpeed / 2: two
// frames at speeds 2 and 1.5 give 0.5 * 3 / 2 = 0.75.
TEST(Animator, NormalisedTimeFollowsStateAndAnimatorSpeed) {
  struct Row {
    float stateSpeed, animatorSpeed;
    int frames;  // of 0.25 s
    // Counts whole loops as well and is not wrapped to 0..1: 20 frames are 5 s, or 2.5 passes of a
    // 2 s state.
    float normalized;
  } rows[] = {
      {1, 1, 4, 0.5f}, {1, 1, 20, 2.5f}, {0.5f, 1, 4, 0.25f}, {1, 2, 4, 1.0f}, {2, 1.5f, 2, 0.75f},
  };
  for (const Row& r : rows) {
    HeadlessApp app;
    auto c = std::make_shared<AnimatorController>();
    c->addState({.name = "Walk", .length = 2.0f, .speed = r.stateSpeed, .loop = true});
    Animator* a = animate(c);
    a->setSpeed(r.animatorSpeed);
    app.steps(r.frames, 0.25);
    const AnimatorStateInfo info = a->getCurrentStateInfo();
    EXPECT_NEAR(info.normalizedTime, r.normalized, 1e-5) << r.stateSpeed << " x " << r.animatorSpeed;
    // The reported length is the one given to the state, whatever the speeds are.
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_TRUE(info.isName("Walk"));
    EXPECT_FALSE(info.isName("Run"));
  }
}

TEST(Animator, StandsStillAtTimeScaleZeroAndWhenDisabled) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addState({.name = "Idle", .length = 1.0f, .loop = true});
  Animator* a = animate(c);
  app.step(0.25);
  Time::setTimeScale(0.0f);
  app.steps(4, 0.25);
  EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 0.25f, 1e-6);
  // Restored before the animator is disabled, so that in the second half only the disabling can
  // hold the time still.
  Time::setTimeScale(1.0f);
  a->setEnabled(false);
  app.steps(4, 0.25);
  EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 0.25f, 1e-6);
  a->setEnabled(true);
  // Playback goes on from 0.25, neither restarted nor caught up with the four frames that passed
  // while disabled.
  app.step(0.25);
  EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 0.5f, 1e-6);
}

// An exit time below 1 on a looping state comes round once per loop.
TEST(Animator, LoopingExitTimeComesRoundEveryLoop) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addParameter({"Bored", AnimatorParameterType::Bool});
  c->addState({.name = "Idle", .length = 1.0f, .loop = true});
  c->addState({.name = "Yawn", .length = 1.0f});
  // Both parts must hold: Bored set, and the frame passing the exit point. Being somewhere beyond
  // 0.5 within the loop is not enough.
  c->addTransition({.from = "Idle", .to = "Yawn", .conditions = {{"Bored"}}, .hasExitTime = true, .exitTime = 0.5f});
  Animator* a = animate(c);
  app.steps(7, 0.1);  // past the first 0.5
  a->setBool("Bored", true);
  // Runs from 0.7 to 1.4 with the condition true throughout. The exit points lie at 0.5, 1.5, 2.5
  // and so on, so the next frame is the first that can leave.
  app.steps(7, 0.1);
  EXPECT_EQ(current(a), "Idle");  // 1.4: not yet round again
  app.step(0.1);
  EXPECT_EQ(current(a), "Yawn");
}

TEST(Animator, TimedTransitionBlendsPosesAndThenSwitches) {
  HeadlessApp app;
  // Makes a clip that keeps x at one value for its whole length, so the object's x shows the blend
  // weight alone, independent of how far either state has played.
  auto hold = [](float x) {
    auto clip = std::make_shared<AnimationClip>();
    clip->setCurve("", ClipProperty::LocalPosition, 0, AnimationCurve::linear(0, x, 1, x));
    return clip;
  };
  auto c = std::make_shared<AnimatorController>();
  c->addParameter(trigger("Go"));
  c->addState({.name = "Idle", .length = 1.0f, .loop = true, .clip = hold(0)});
  c->addState({.name = "Run", .length = 1.0f, .loop = true, .clip = hold(10)});
  c->addTransition({.from = "Idle", .to = "Run", .conditions = {{"Go"}}, .duration = 0.5f});
  Animator* a = animate(c);
  app.step(0.25);
  a->setTrigger("Go");
  // Idle stays the current state and Run is the next one until the blend is over, so
  // getCurrentStateInfo does not yet name the target.
  app.step(0.25);  // the transition begins
  EXPECT_TRUE(a->isInTransition());
  EXPECT_TRUE(a->getNextStateInfo().isName("Run"));
  EXPECT_EQ(current(a), "Idle");
  app.step(0.25);
  // 0.25 s into a blend of 0.5 s is half way: 0 + (10 - 0) * 0.5 = 5.
  EXPECT_NEAR(a->obj().localPosition().x, 5.0f, 1e-4);
  app.step(0.25);
  EXPECT_FALSE(a->isInTransition());
  EXPECT_EQ(current(a), "Run");
  // Two frames of 0.25 s since the blend began make 0.5 s of a 1 s state; Run is not set back to
  // zero when it becomes current.
  EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 0.5f, 1e-5);  // it ran during the blend
  EXPECT_NEAR(a->obj().localPosition().x, 10.0f, 1e-4);
  EXPECT_FALSE(a->getNextStateInfo().isName("Run"));
}

TEST(Animator, PlayJumpsAndUnknownNamesAreLoggedOnce) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addParameter({"speed", AnimatorParameterType::Float});
  c->addState({.name = "Idle", .length = 1.0f, .loop = true});
  c->addState({.name = "Talking_sitting", .length = 2.0f, .loop = true});
  Animator* a = animate(c);
  // The second argument is a normalized time, not seconds: on this 2 s state 0.5 means one second
  // in. It is readable without a step.
  EXPECT_TRUE(a->play("Talking_sitting", 0.5f));
  EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 0.5f, 1e-6);
  app.step(0.5);
  EXPECT_EQ(current(a), "Talking_sitting");

  // Opened only now, so that it counts the messages of the calls below.
  LogCapture log;
  EXPECT_FALSE(a->play("Dance"));
  // A failed play leaves the running state untouched.
  EXPECT_EQ(current(a), "Talking_sitting");
  a->setBool("isGrounded", true);
  a->setBool("isGrounded", false);
  // Two writes and this read use the missing name, and one message is expected for all three. A
  // missing bool reads as false.
  EXPECT_FALSE(a->getBool("isGrounded"));
  a->setBool("speed", true);  // a float parameter
  // The refused write changed nothing: the float still has its default of 0.
  EXPECT_FLOAT_EQ(a->getFloat("speed"), 0.0f);
  EXPECT_EQ(log.count("'isGrounded' does not exist"), 1u);
  EXPECT_EQ(log.count("'Dance' does not exist"), 1u);
  EXPECT_EQ(log.count("'speed' is of another type"), 1u);

  // An animator that never gets a controller must still answer queries and survive a frame.
  Animator* bare = Object::create("Bare")->addComponent<Animator>();
  EXPECT_FALSE(bare->isInitialized());
  EXPECT_FALSE(bare->getCurrentStateInfo().isName(""));
  app.step();  // no controller: nothing to run
}

TEST(Animator, RebindStartsOverWithDefaults) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  // The last value is the integer default: lane reads 3 before anything has set it.
  c->addParameter({"lane", AnimatorParameterType::Int, 0, 3});
  c->addState({.name = "Idle", .length = 1.0f, .loop = true});
  c->addState({.name = "Run", .length = 1.0f, .loop = true});
  // Needed because the animator would otherwise start in Idle, the state added first.
  c->setDefaultState("Run");
  Animator* a = animate(c);
  // The default state is entered by setController itself; no step has run yet.
  EXPECT_EQ(current(a), "Run");
  EXPECT_EQ(a->getInteger("lane"), 3);
  a->setInteger("lane", 1);
  a->play("Idle");
  // Undoes both changes above at once, the parameter value and the state.
  a->rebind();
  EXPECT_EQ(current(a), "Run");
  EXPECT_EQ(a->getInteger("lane"), 3);
}

// State and clip events reach the object once per pass: also across a loop boundary and in
// one long frame.
TEST(Animator, StateEventsFireOncePerPass) {
  HeadlessApp app;
  auto clip = std::make_shared<AnimationClip>("Run");
  clip->addEvent(0.2f, "RightStep");
  auto c = std::make_shared<AnimatorController>();
  // Events come from two places, the state's own list and its clip, and must be sent together in
  // time order. The loop length is the state's 0.25 s, although the clip's only event lies at 0.2.
  c->addState({.name = "Run", .length = 0.25f, .loop = true, .clip = clip, .events = {{0.1f, "LeftStep"}}});
  Receiver* r = nullptr;
  Animator* a = animate(c, &r);
  app.step(0.15);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"LeftStep"}));
  app.step(0.15);  // to 0.3: over the right step and the loop boundary
  EXPECT_EQ(r->calls, (std::vector<std::string>{"LeftStep", "RightStep"}));
  Time::setTimeScale(3.0f);
  // Playback goes from 0.3 to 1.3. LeftStep falls at 0.35, 0.6, 0.85 and 1.1, RightStep at 0.45,
  // 0.7, 0.95 and 1.2, so each gains four calls on top of its one.
  app.step(1.0 / 3.0);  // one frame of a whole second: four loops
  EXPECT_EQ(r->count("LeftStep"), 5);
  EXPECT_EQ(r->count("RightStep"), 5);
  // 1.3 s / 0.25 s = 5.2 passes.
  EXPECT_NEAR(a->getCurrentStateInfo().normalizedTime, 5.2f, 1e-4);
}

// A state that does not loop sends its events once, its end event included, and its start
// event as soon as it is entered.
TEST(Animator, EventsOfAStateThatEndsFireOnce) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addParameter(trigger("Tap"));
  c->addState({.name = "Closed", .length = 1.0f, .loop = true});
  c->addState({.name = "Open",
               .length = 0.5f,
               .events = {{0.0f, "OpenStarted"}, {0.5f, "BoxOPen", std::string("gift")}}});
  c->addTransition({.from = "Closed", .to = "Open", .conditions = {{"Tap"}}});
  Receiver* r = nullptr;
  Animator* a = animate(c, &r);
  app.step(0.1);
  a->setTrigger("Tap");
  app.step(0.1);
  // The frame that takes the transition plays nothing of Open yet. OpenStarted comes with the
  // first frame that moves the state, from 0 to 0.1.
  EXPECT_TRUE(r->calls.empty());
  app.step(0.1);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OpenStarted"}));
  // Takes Open to 1.1 s, more than twice its length; the end event must not come again although
  // time keeps counting.
  app.steps(10, 0.1);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OpenStarted", "BoxOPen(gift)"}));
  EXPECT_GT(a->getCurrentStateInfo().normalizedTime, 1.0f);  // it stays, counting on
}

// One frame of 0.3 s covers both events. The first one's handler switches the state, so Creak,
// which belongs to the state just left, must not be sent.
TEST(Animator, EventHandlerThatChangesStateEndsTheFrameEarly) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addState({.name = "Door", .length = 1.0f, .events = {{0.1f, "Shut"}, {0.2f, "Creak"}}});
  c->addState({.name = "Shut", .length = 1.0f});
  Object* o = Object::create("House");
  auto* a = o->addComponent<Animator>();
  auto* r = o->addComponent<Receiver>();
  auto* s = o->addComponent<MessageHook>();
  // Shut is both the message the hook listens for and the state that its action plays.
  s->name = "Shut";
  s->action = [a] { a->play("Shut"); };
  // Set after all components have been added, so the hook can hear the first event.
  a->setController(c);
  app.step(0.3);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"Shut"}));
  EXPECT_EQ(current(a), "Shut");
}

}  // namespace

// Frame times are floats: 0.02 s frames add up to a hair under a state's length. A state's end
// and its loops still come on the frame that reaches them.
TEST(Animator, ShortFramesReachStateEndsAndLoopsOnTime) {
  HeadlessApp app;
  auto c = std::make_shared<AnimatorController>();
  c->addParameter(trigger("JumpStart"));
  c->addState({.name = "Run", .length = 0.5f, .loop = true, .events = {{0.0f, "Step"}}});
  c->addState({.name = "Jump", .length = 0.5f, .events = {{0.5f, "Land"}}});
  c->addTransition({.from = "Run", .to = "Jump", .conditions = {{"JumpStart"}}});
  c->addTransition({.from = "Jump", .to = "Run", .hasExitTime = true, .exitTime = 1.0f});
  Receiver* r = nullptr;
  Animator* a = animate(c, &r);
  // 49 frames make 0.98 s, just short of the second loop boundary. The start event counts at 0 and
  // at 0.5, hence two.
  app.steps(49, 0.02);  // the loop starts at 0 and 0.5
  EXPECT_EQ(r->count("Step"), 2);
  app.step(0.02);  // ... and at 1
  EXPECT_EQ(r->count("Step"), 3);

  a->setTrigger("JumpStart");
  app.step(0.02);
  ASSERT_EQ(current(a), "Jump");
  // 24 frames after the switch make 0.48 s of 0.5 s: neither the end event nor the exit may come
  // early.
  app.steps(24, 0.02);
  EXPECT_EQ(current(a), "Jump");
  EXPECT_EQ(r->count("Land"), 0);
  app.step(0.02);  // the 25th frame in the jump ends it
  // The same frame both sends the end event and leaves Jump, so taking the transition must not
  // swallow Land.
  EXPECT_EQ(r->count("Land"), 1);
  EXPECT_EQ(current(a), "Run");
}

// Exit times reached by 0.02 s frames: taken on the frame that reaches them, not one later.
TEST(Animator, ExitTimeReachedByShortFramesIsTakenOnThatFrame) {
  struct Row {
    const char* name;
    float length;
    bool loop;
    float exitTime;
    // length * exitTime / 0.02 with the exit point at 0.5 s in every row, for example 1.0 * 0.5 /
    // 0.02 = 25.
    int frames;  // of 0.02 s until the exit point
  } rows[] = {
      {"end of a state", 0.5f, false, 1.0f, 25},
      {"middle of a state", 1.0f, false, 0.5f, 25},
      {"middle of the first loop", 1.0f, true, 0.5f, 25},
      {"end of the first loop", 0.5f, true, 1.0f, 25},
  };
  for (const Row& r : rows) {
    HeadlessApp app;
    auto c = std::make_shared<AnimatorController>();
    c->addState({.name = "A", .length = r.length, .loop = r.loop});
    c->addState({.name = "B", .length = 1.0f, .loop = true});
    c->addTransition({.from = "A", .to = "B", .hasExitTime = true, .exitTime = r.exitTime});
    Animator* a = animate(c);
    // One frame short, at 0.48 s, the state must still be A. Together with the next step this pins
    // the exit to a single frame.
    app.steps(r.frames - 1, 0.02);
    EXPECT_EQ(current(a), "A") << r.name;
    app.step(0.02);
    EXPECT_EQ(current(a), "B") << r.name;
  }
}

// A handler may hand the animator another controller in the middle of an event.
TEST(Animator, EventHandlerMaySwapTheController) {
  HeadlessApp app;
  // Builds a controller with one looping state and one event at 0.1 s, so the two outfits differ
  // only in their names.
  auto outfit = [](const std::string& state, const std::string& event) {
    auto c = std::make_shared<AnimatorController>();
    c->addState({.name = state, .length = 1.0f, .loop = true, .events = {{0.1f, event}}});
    return c;
  };
  Object* o = Object::create("Cat");
  auto* a = o->addComponent<Animator>();
  auto* d = o->addComponent<MessageHook>();
  auto* r = o->addComponent<Receiver>();  // hears the message after the swap
  d->name = "ChangeOutfit";
  // The lambda is mutable because it moves its captured pointer out. That works for a single call,
  // after which next is empty; one is enough, since the new controller does not send ChangeOutfit.
  d->action = [a, next = outfit("Dressed", "Dressed")]() mutable { a->setController(std::move(next)); };
  // The test keeps no pointer to this controller, so the swap may release its last owner while one
  // of its events is still being handled.
  a->setController(outfit("Plain", "ChangeOutfit"));
  // Passes Plain's event at 0.1 s. The rest of the frame is not played into the new controller, as
  // no Dressed message has arrived yet.
  app.step(0.2);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"ChangeOutfit"}));
  EXPECT_EQ(current(a), "Dressed");
  // Five frames of 0.2 s take Dressed from 0 to 1.0; its event lies at 0.1 and would next come at
  // 1.1, so it is heard once.
  app.steps(5, 0.2);
  EXPECT_EQ(r->count("Dressed"), 1);
}
