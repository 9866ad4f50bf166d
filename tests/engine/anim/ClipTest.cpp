/*
 * Checks the arithmetic beneath the animator: curves turn a time into a number, a Timeline folds
 * running playback time into a fixed length and reports the events passed, and an AnimationClip
 * writes curve values to an object and its children. Curve and timeline tests work on plain
 * values, while tests that sample a clip create a HeadlessApp before their objects. Several tests
 * walk a table of rows and print the row's name or time on failure, so a new case usually needs
 * only a new row.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Timeline.hpp"
#include "engine/core/Object.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

// The same keys are read through both interpolations, which agree at the keys and at segment
// midpoints and differ in between. At 2.5 the second segment is 0.75 done: linear gives 10 - 6 *
// 0.75 = 5.5, smooth 10 - 6 * 0.84375 = 4.9375.
TEST(AnimationCurve, ValuesAtKeysBetweenAndOutside) {
  const AnimationCurve lin({{0, 0}, {1, 10}, {3, 4}}, Interpolation::Linear);
  const AnimationCurve smooth({{0, 0}, {1, 10}, {3, 4}}, Interpolation::Smooth);  // flat tangents
  struct Row {
    float t, linear, smooth;
  } rows[] = {
      {-1.0f, 0.0f, 0.0f},  // before the first key: the first value
      {0.0f, 0.0f, 0.0f},
      {0.25f, 2.5f, 1.5625f},  // smoothstep: 3s^2 - 2s^3 of the way
      {0.5f, 5.0f, 5.0f},
      {1.0f, 10.0f, 10.0f},
      {2.0f, 7.0f, 7.0f},
      {2.5f, 5.5f, 4.9375f},
      {3.0f, 4.0f, 4.0f},
      {9.0f, 4.0f, 4.0f},  // after the last key: the last value
  };
  for (const Row& r : rows) {
    EXPECT_NEAR(lin.evaluate(r.t), r.linear, 1e-5) << "t=" << r.t;
    EXPECT_NEAR(smooth.evaluate(r.t), r.smooth, 1e-5) << "t=" << r.t;
  }
  // A curve without keys yields 0.
  EXPECT_EQ(AnimationCurve().evaluate(1.0f), 0.0f);
}

TEST(AnimationCurve, TangentsShapeSmoothSegments) {
  AnimationCurve c({{0, 0, 0, 2}, {1, 2, 2, 0}}, Interpolation::Smooth);  // slope 2 throughout
  EXPECT_NEAR(c.evaluate(0.25f), 0.5f, 1e-5);
  EXPECT_NEAR(c.evaluate(0.5f), 1.0f, 1e-5);
  c.addKey(1.0f, 4.0f);  // a key at an existing time replaces it
  EXPECT_EQ(c.keys().size(), 2u);
  EXPECT_EQ(c.evaluate(1.0f), 4.0f);
}

// The length is 2. Once clamps to 0..2. Loop wraps, so 4.0 lands on 0 rather than on the end, and
// -0.5 on 1.5. PingPong has a period of 4 and runs back in its second half: 2.5 becomes 4 - 2.5 =
// 1.5.
TEST(Timeline, LocalTimeByWrapMode) {
  struct Row {
    WrapMode wrap;
    double playback, local;
  } rows[] = {
      {WrapMode::Once, -1.0, 0.0},    {WrapMode::Once, 0.5, 0.5},     {WrapMode::Once, 3.0, 2.0},
      {WrapMode::Loop, 2.5, 0.5},     {WrapMode::Loop, 4.0, 0.0},     {WrapMode::Loop, -0.5, 1.5},
      {WrapMode::PingPong, 1.5, 1.5}, {WrapMode::PingPong, 2.5, 1.5}, {WrapMode::PingPong, 4.0, 0.0},
      {WrapMode::PingPong, 5.0, 1.0},
  };
  for (const Row& r : rows)
    EXPECT_DOUBLE_EQ((Timeline{2.0, r.wrap}.localTime(r.playback)), r.local)
        << int(r.wrap) << " at " << r.playback;
}

// Which events a step of playback passes: each exactly once per pass, however long the step.
TEST(Timeline, EventsFireOncePerPass) {
  const std::vector<AnimationEvent> events = {{0.0f, "Start"}, {0.1f, "Step"}, {0.2f, "Last"}};
  struct Row {
    const char* name;
    WrapMode wrap;
    // Running playback time, not wrapped to the length of 0.25. A step covers what lies after from
    // up to and including to, so adjoining steps neither skip nor repeat an event.
    double from, to;
    // Also counts an event lying exactly at from, which the first step after a start needs because
    // no earlier step ended there.
    bool includeFrom;
    std::vector<std::string> fired;
  } rows[] = {
      {"first step includes the start", WrapMode::Loop, 0.0, 0.05, true, {"Start"}},
      {"later steps exclude their start", WrapMode::Loop, 0.0, 0.05, false, {}},
      {"step ending on an event", WrapMode::Loop, 0.05, 0.1, false, {"Step"}},
      {"step starting on an event", WrapMode::Loop, 0.1, 0.15, false, {}},
      {"one long step over two events", WrapMode::Once, 0.0, 0.3, true, {"Start", "Step", "Last"}},
      {"across a loop boundary", WrapMode::Loop, 0.15, 0.35, false, {"Last", "Start", "Step"}},
      {"over two loops in one step", WrapMode::Loop, 0.05, 0.65, false,
       {"Step", "Last", "Start", "Step", "Last", "Start", "Step"}},
      {"once: nothing after the end", WrapMode::Once, 0.25, 0.9, false, {}},
      {"ping-pong comes back through them", WrapMode::PingPong, 0.15, 0.45, false, {"Last", "Last", "Step"}},
      {"backwards", WrapMode::Loop, 0.15, 0.0, false, {"Step", "Start"}},
      {"no movement", WrapMode::Loop, 0.1, 0.1, false, {}},
  };
  for (const Row& r : rows) {
    std::vector<std::string> fired;
    // From 0.05 to 0.65, for example, Step is passed at 0.1, 0.35 and 0.6, Last at 0.2 and 0.45,
    // Start at 0.25 and 0.5. The order in which the callback is called is checked too.
    Timeline{0.25, r.wrap}.forEachEvent(events, r.from, r.to, r.includeFrom, [&](const AnimationEvent& e) {
      fired.push_back(e.method);
      return true;
    });
    EXPECT_EQ(fired, r.fired) << r.name;
  }
}

// Playback is a sum of float frame times, so a step may end a hair short of (or past) a loop
// boundary or a ping-pong turn. Events at the boundary still fire exactly once over the steps.
TEST(Timeline, EventsAtBoundariesFireOnceOverSeveralSteps) {
  // Start and End lie at the two ends of the 0.25 length. In a loop they share one moment and both
  // fire, End first when running forwards; at a ping-pong turn only the one at that turn fires,
  // and once.
  const std::vector<AnimationEvent> events = {{0.0f, "Start"}, {0.1f, "Step"}, {0.25f, "End"}};
  struct Row {
    const char* name;
    WrapMode wrap;
    // Points such as 0.25 - 4e-7 stand for a step that stops just beside the boundary; the next
    // step then starts there and must neither repeat nor lose an event.
    std::vector<double> points;  // playback at the start and after each step
    std::vector<std::string> fired;
    bool fromStart = false;  // the first step is the first after a start (includes its start)
  } rows[] = {
      {"loop started", WrapMode::Loop, {0.0, 0.05}, {"Start"}, true},
      {"ping-pong started", WrapMode::PingPong, {0.0, 0.05}, {"Start"}, true},
      {"loop started at its end", WrapMode::Loop, {0.25, 0.3}, {"Start"}, true},
      {"loop reached exactly", WrapMode::Loop, {0.2, 0.25, 0.3}, {"End", "Start"}},
      {"loop reached a hair short", WrapMode::Loop, {0.2, 0.25 - 4e-7, 0.3}, {"End", "Start"}},
      {"loop reached a hair past", WrapMode::Loop, {0.2, 0.25 + 4e-7, 0.3}, {"End", "Start"}},
      {"loop backwards a hair short", WrapMode::Loop, {0.3, 0.25 + 4e-7, 0.2}, {"Start", "End"}},
      {"ping-pong turns at the end", WrapMode::PingPong, {0.2, 0.3}, {"End"}},
      {"ping-pong turns at the end, a hair short", WrapMode::PingPong, {0.2, 0.25 - 4e-7, 0.3}, {"End"}},
      {"ping-pong turns at the start", WrapMode::PingPong, {0.45, 0.55}, {"Start"}},
      {"ping-pong over a whole back and forth", WrapMode::PingPong, {0.05, 0.55},
       {"Step", "End", "Step", "Start"}},
  };
  for (const Row& r : rows) {
    // Collects over all steps of the row, so an event sent on both sides of a boundary would show
    // up twice.
    std::vector<std::string> fired;
    // Each pair of neighbouring points is one step, and only the first of them may include its
    // start.
    for (size_t i = 1; i < r.points.size(); ++i)
      Timeline{0.25, r.wrap}.forEachEvent(events, r.points[i - 1], r.points[i], r.fromStart && i == 1,
                                          [&](const AnimationEvent& e) {
        fired.push_back(e.method);
        return true;
      });
    EXPECT_EQ(fired, r.fired) << r.name;
  }
}

TEST(Timeline, FiringStopsWhenTheHandlerSaysSo) {
  const std::vector<AnimationEvent> events = {{0.1f, "A"}, {0.2f, "B"}};
  int calls = 0;
  // The step covers both events. Returning false after A keeps B from being sent, and forEachEvent
  // passes the early stop on as its own false result.
  const bool finished = Timeline{1.0, WrapMode::Once}.forEachEvent(events, 0.0, 1.0, true, [&](const AnimationEvent&) {
    ++calls;
    return false;
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(calls, 1);
}

TEST(AnimationClip, SamplesKeysAndBetweenOnObjectAndChild) {
  HeadlessApp app;
  Object* cat = Object::create("Cat");
  // Body is created only as a link in the path Body/Tail, by which the clip finds the tail from
  // the sampled cat.
  Object* tail = Object::create("Tail", Object::create("Body", cat));
  // A position that no curve touches, so that the loop can show sampling leaves it alone.
  tail->setLocalPosition(Vec3(7, 7, 7));

  AnimationClip clip("Wag");
  clip.setKeys("", ClipProperty::LocalPosition, {{0.0f, Vec3(0, 0, 0)}, {1.0f, Vec3(2, 4, -6)}});
  // The number after the property selects the axis, here 1 for y; setKeys above drives all three
  // axes at once.
  clip.setCurve("Body/Tail", ClipProperty::LocalEulerAngles, 1, AnimationCurve::linear(0, -30, 1, 30));
  clip.setCurve("Body/Tail", ClipProperty::LocalScale, 0, AnimationCurve({{0, 1}, {0.5f, 2}, {1, 1}}));
  // This path leads to no child; sampling has to pass over it and still apply the other curves.
  clip.setCurve("Missing/Path", ClipProperty::LocalPosition, 0, AnimationCurve::linear(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(clip.length(), 1.0f);

  struct Row {
    float t;
    Vec3 catPos;
    float tailYaw;  // degrees, as read back in [0, 360)
    float tailScaleX;
  } rows[] = {
      {0.0f, Vec3(0, 0, 0), 330.0f, 1.0f},
      {0.25f, Vec3(0.5f, 1, -1.5f), 345.0f, 1.5f},
      {0.5f, Vec3(1, 2, -3), 0.0f, 2.0f},
      {1.0f, Vec3(2, 4, -6), 30.0f, 1.0f},
  };
  for (const Row& r : rows) {
    clip.sample(*cat, r.t);
    EXPECT_NEAR(glm::length(cat->localPosition() - r.catPos), 0.0f, 1e-5) << "t=" << r.t;
    const float yaw = tail->localEulerAngles().y;
    // Compares angles round the circle, since a yaw of 359.9999 is as good as 0: the plain
    // difference is nearly 360, but 360 minus it is nearly 0.
    EXPECT_NEAR(std::min(std::abs(yaw - r.tailYaw), 360.0f - std::abs(yaw - r.tailYaw)), 0.0f, 1e-3) << "t=" << r.t;
    EXPECT_NEAR(tail->localScale().x, r.tailScaleX, 1e-5) << "t=" << r.t;
    EXPECT_EQ(tail->localPosition(), Vec3(7, 7, 7)) << "unanimated properties stay";
    EXPECT_EQ(tail->localScale().y, 1.0f) << "unanimated axes stay";
  }
}

TEST(AnimationClip, WeightBlendsFromTheCurrentValue) {
  HeadlessApp app;
  Object* o = Object::create("Door");
  o->setLocalPosition(Vec3(10, 0, 0));
  o->setLocalEulerAngles(Vec3(0, 350, 0));
  AnimationClip clip;
  clip.setCurve("", ClipProperty::LocalPosition, 0, AnimationCurve::linear(0, 0, 1, 0));
  clip.setCurve("", ClipProperty::LocalEulerAngles, 1, AnimationCurve::linear(0, 10, 1, 10));
  // The third argument is the weight. The position goes a quarter of the way from 10 to the clip's
  // 0: 10 - 10 * 0.25 = 7.5.
  clip.sample(*o, 0.0f, 0.25f);
  EXPECT_NEAR(o->localPosition().x, 7.5f, 1e-5);
  // Blending the bare numbers would give 350 - 340 * 0.25 = 265, a swing round the wrong side.
  const float yaw = o->localEulerAngles().y;  // 350 -> 10 the short way: 355
  EXPECT_NEAR(yaw, 355.0f, 1e-2);
}

TEST(AnimationClip, EventsStayInTimeOrder) {
  AnimationClip clip;
  clip.addEvent(0.5f, "B");
  clip.addEvent(0.1f, "A");
  // Shares its time with B and is added later, so it must come after B: events at equal times keep
  // the order in which they were added.
  clip.addEvent(0.5f, "C", 3);
  ASSERT_EQ(clip.events().size(), 3u);
  EXPECT_EQ(clip.events()[0].method, "A");
  EXPECT_EQ(clip.events()[1].method, "B");
  EXPECT_EQ(clip.events()[2].method, "C");
  // With no curves in the clip, its length is the time of the last event.
  EXPECT_FLOAT_EQ(clip.length(), 0.5f);
}

}  // namespace

namespace {

// A component with a float a clip can drive, like a light's intensity.
struct Glow : engine::Component {
  float intensity = 1.0f;
};

TEST(AnimationClip, DrivesAComponentsFloatAndSkipsObjectsWithoutIt) {
  HeadlessApp app;
  Object* lamp = Object::create("Lamp");
  Glow* glow = lamp->addComponent<Glow>();
  Object* bulb = Object::create("Bulb", lamp);
  Glow* bulbGlow = bulb->addComponent<Glow>();
  AnimationClip clip("flash");
  // The accessor names component and member at compile time, so the clip can reach the float
  // without knowing Glow. Path and name together identify the curve.
  clip.setFloatCurve("", "intensity", &componentFloat<Glow, &Glow::intensity>, AnimationCurve({{0, 1}, {0.1f, 3}, {0.4f, 1}}));
  clip.setFloatCurve("Bulb", "intensity", &componentFloat<Glow, &Glow::intensity>, AnimationCurve({{0, 0}, {1, 2}}));
  clip.setFloatCurve("Missing", "intensity", &componentFloat<Glow, &Glow::intensity>, AnimationCurve({{0, 5}}));
  // The longest curve decides, which is the bulb's.
  EXPECT_FLOAT_EQ(clip.length(), 1.0f);
  EXPECT_TRUE(clip.hasCurves());
  clip.sample(*lamp, 0.1f);
  EXPECT_FLOAT_EQ(glow->intensity, 3.0f);
  // The bulb's curve rises linearly from 0 to 2 over one second: 2 * 0.1 = 0.2. Lamp and bulb have
  // the same kind of component, and each follows its own path.
  EXPECT_FLOAT_EQ(bulbGlow->intensity, 0.2f);
  // At 0.25 the lamp's curve is midway between 3 and 1, at 2. Half way from the current 3 to 2 is
  // 2.5.
  clip.sample(*lamp, 0.25f, 0.5f);  // half way from the current value
  EXPECT_FLOAT_EQ(glow->intensity, 2.5f);
  // A second curve of the same name replaces the first.
  clip.setFloatCurve("", "intensity", &componentFloat<Glow, &Glow::intensity>, AnimationCurve({{0, 7}}));
  // The new curve has a single key, so it yields 7 at every time; the old one would have given 1
  // here.
  clip.sample(*lamp, 0);
  EXPECT_FLOAT_EQ(glow->intensity, 7.0f);
  // An object without the component is left alone.
  Object* plain = Object::create("Plain");
  clip.sample(*plain, 0);
  EXPECT_EQ(clip.floatCurve("Bulb", "intensity")->evaluate(1), 2.0f);
  // The path is known but the name is not, and the lookup answers with null.
  EXPECT_EQ(clip.floatCurve("Bulb", "colour"), nullptr);
}

}  // namespace
