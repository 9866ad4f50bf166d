/*
 * Checks when renderers are told that they have come into or gone out of the cameras' view. Each
 * test builds a headless scene around one camera, moves or switches things between frames, and
 * compares the lines that one frame adds to a shared journal with the expected ones. Only changes
 * are reported, so an expected list depends on the frames before it. An empty list means that the
 * state stayed the same or that nobody was there to listen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;
using Lines = std::vector<std::string>;

class SightLog : public Component {
 public:
  explicit SightLog(Journal j) : j_(std::move(j)) {}
  void onBecameVisible() override { j_->push_back(name() + ".visible"); }
  void onBecameInvisible() override { j_->push_back(name() + ".invisible"); }

 private:
  Journal j_;
};

// A camera at the origin looking along +z (60 degrees, 1280 x 720, far plane 1000).
struct Sight {
  // Declared first, so the app exists before the camera's object is created and is destroyed after
  // the other members. A SightLog still alive at that point keeps the journal through its own
  // shared pointer.
  HeadlessApp h;
  Journal journal = std::make_shared<std::vector<std::string>>();
  Camera* camera = Object::create("Camera")->addComponent<Camera>();

  Object* cube(const char* name, Vec3 at) {
    Object* o = createPrimitive(PrimitiveType::Cube);
    o->setName(name);
    o->setPosition(at);
    o->addComponent<SightLog>(journal);
    return o;
  }
  // The lines the next frame adds.
  Lines step() {
    // Lines written between two frames, for instance straight from a setActive call, are dropped
    // here, so a test sees only what the frame itself tells.
    journal->clear();
    h.step();
    return *journal;
  }
};

TEST(Visibility, ComesAndGoesWithTheCamerasView) {
  Sight s;
  Object* c = s.cube("Cube", {0, 0, 10});
  EXPECT_EQ(s.step(), Lines{"Cube.visible"}) << "a renderer starts unseen and is seen in its first frame";
  EXPECT_EQ(s.step(), Lines{}) << "told once, not every frame";

  // Each move and what the next frame tells.
  const struct {
    const char* what;
    Vec3 at;
    Lines told;
  } moves[] = {
      {"far off to the side", {100, 0, 10}, {"Cube.invisible"}},
      {"still off", {0, 50, 10}, {}},
      {"back in view", {0, 0, 10}, {"Cube.visible"}},
      {"its edge just inside the left border", {-(10 * 0.57735f * 16 / 9) - 0.4f, 0, 10}, {}},
      {"beyond the far plane", {0, 0, 1001}, {"Cube.invisible"}},
      {"between the camera and the near plane", {0, 0, 0.1f}, {"Cube.visible"}},
      {"behind the camera, straight back", {0, 0, -10}, {"Cube.invisible"}},
      {"behind the camera, where a mirrored view would show it", {2, 1, -30}, {}},
  };
  // The rows build on each other, since the cube keeps its state from one to the next. For the
  // left border, the view's half width at z 10 is 10 * 0.57735 * 16 / 9, about 10.26. The cube's
  // centre at about -10.66 is outside, yet it still counts as seen, so its extent matters and not
  // just its centre.
  for (const auto& m : moves) {
    c->setPosition(m.at);
    EXPECT_EQ(s.step(), m.told) << m.what;
  }
}

TEST(Visibility, ARendererBehindTheCameraIsNeverSeen) {
  Sight s;
  s.cube("Behind", {0, 0, -5});
  s.camera->orthographic = true;  // an orthographic view also ends at the camera's near plane
  s.cube("BehindOrtho", {1, 1, -3});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.step(), Lines{});
  s.camera->obj().setEulerAngles({0, 180, 0});  // the camera turns round
  // The lines come in the order the cubes were created, although BehindOrtho is nearer to the
  // camera, at 3 units against 5.
  EXPECT_EQ(s.step(), (Lines{"Behind.visible", "BehindOrtho.visible"}));
}

TEST(Visibility, AnyEnabledCameraThatDrawsTheLayerCounts) {
  Sight s;
  Object* c = s.cube("Cube", {0, 0, 10});
  Object* second = Object::create("Second");
  second->setPosition({0, 0, 20});
  second->setEulerAngles({0, 180, 0});  // looks back at the cube
  Camera* other = second->addComponent<Camera>();
  s.step();

  s.camera->setEnabled(false);
  EXPECT_EQ(s.step(), Lines{}) << "the second camera still sees it";
  // The mask keeps every layer but 5, and the cube then moves to layer 5. The first camera is off
  // at this point, so no other view can keep the cube visible.
  other->cullingMask = ~(1 << 5);
  c->setLayer(5);
  EXPECT_EQ(s.step(), Lines{"Cube.invisible"}) << "the only enabled camera does not draw its layer";
  s.camera->setEnabled(true);
  EXPECT_EQ(s.step(), Lines{"Cube.visible"});
  s.camera->rect = Rect{0, 0, 0, 0};
  EXPECT_EQ(s.step(), Lines{"Cube.invisible"}) << "a camera with an empty viewport draws and sees nothing";
}

TEST(Visibility, SwitchingTheRendererOrItsObjectOff) {
  Sight s;
  Object* c = s.cube("Cube", {0, 0, 10});
  s.step();

  c->getComponent<MeshRenderer>()->setEnabled(false);
  EXPECT_EQ(s.step(), Lines{"Cube.invisible"}) << "a renderer switched off is no longer seen";
  c->getComponent<MeshRenderer>()->setEnabled(true);
  EXPECT_EQ(s.step(), Lines{"Cube.visible"});

  c->setActive(false);
  EXPECT_EQ(s.step(), Lines{}) << "an inactive object hears nothing";
  c->setActive(true);
  // The object went off without a line, but its seen state must have been reset, or this frame
  // would tell nothing.
  EXPECT_EQ(s.step(), Lines{"Cube.visible"}) << "back on in view, it is seen anew";

  // Off and on again within one frame: nothing changed for the cameras.
  c->getComponent<MeshRenderer>()->setEnabled(false);
  c->getComponent<MeshRenderer>()->setEnabled(true);
  EXPECT_EQ(s.step(), Lines{});
}

// Deactivates its object when no camera sees it any more, as a car leaving the road does.
class HideWhenUnseen : public Component {
 public:
  void onBecameInvisible() override { obj().setActive(false); }
};

TEST(Visibility, AListenerMayChangeTheSceneWhileBeingTold) {
  Sight s;
  Object* a = s.cube("A", {0, 0, 10});
  a->addComponent<HideWhenUnseen>();
  Object* b = s.cube("B", {0, 0, 12});
  s.step();
  a->setPosition({0, 0, -10});
  b->setPosition({0, 0, -10});
  // A's SightLog was added before HideWhenUnseen, so A's line is written before A goes inactive. B
  // must still be told after that change in the middle of the round.
  EXPECT_EQ(s.step(), (Lines{"A.invisible", "B.invisible"}));
  EXPECT_FALSE(a->activeSelf());
  a->setPosition({0, 0, 10});
  a->setActive(true);
  EXPECT_EQ(s.step(), Lines{"A.visible"});
  destroyImmediate(b);
  EXPECT_EQ(s.step(), Lines{});
}

}  // namespace
