/*
 * Checks which object hears mouse presses made on colliders, and what it hears. A scene with two
 * boxes, one behind the other, is played a script of pointer input, and the callbacks write into a
 * shared journal that is compared as a whole, so an extra or misplaced line fails too. The
 * parameterised cases cover taps and drags; the separate tests cover the camera's tag and mask,
 * the layers, and an object that is destroyed while it is being pressed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"

using namespace engine;

namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

class PressLog : public Component {
 public:
  explicit PressLog(Journal j) : j_(std::move(j)) {}
  void onMouseDown() override { note("down"); }
  void onMouseUp() override { note("up"); }
  void onMouseUpAsButton() override { note("click"); }

 private:
  void note(const char* what) { j_->push_back(name() + "." + what); }
  Journal j_;
};

Object* box(const char* name, Vec3 at, float size, const Journal& j) {
  Object* o = Object::create(name);
  o->setPosition(at);
  o->addComponent<BoxCollider>()->setSize(Vec3(size));
  o->addComponent<PressLog>(j);
  return o;
}

// A main camera at the origin looking along +z (60 degrees, 1280 x 720), a small box in front
// ("Front", 2 units at z 10) and a large one behind it ("Back", 10 units at z 20). The screen's
// centre is on both, the front one nearer; 94 pixels above the centre only the back one is.
struct Scene {
  uitest::App app;
  Journal journal = std::make_shared<std::vector<std::string>>();
  Camera* camera;
  Scene() {
    Object* cam = Object::create("Main Camera");
    cam->setTag("MainCamera");
    camera = cam->addComponent<Camera>();
    box("Front", {0, 0, 10}, 2, journal);
    box("Back", {0, 0, 20}, 10, journal);
    app.step();
  }
};

constexpr Vec2 kCentre{640, 360};
// Screen y grows downwards, so 266 is 94 pixels above the centre. One unit at distance 1 covers
// 360 / tan 30°, about 624 pixels. Front's near face (top at 1, z 9) reaches about 69 pixels up,
// and Back's (top at 5, z 15) about 208, so 94 hits Back alone.
constexpr Vec2 kBackOnly{640, 266};
constexpr Vec2 kNothing{20, 20};

struct PressCase {
  const char* name;
  InputScript script;
  std::vector<std::string> expected;
};

class ColliderPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(ColliderPress, TheFrontMostColliderUnderThePointerHearsIt) {
  Scene s;
  s.app.play(GetParam().script);
  EXPECT_EQ(*s.journal, GetParam().expected);
}

// The box that took the press gets the release wherever the pointer is by then, and the click
// follows only if the pointer is still on that box. A box that was not pressed hears nothing when
// the button is released over it. The case names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderPress,
    ::testing::Values(
        PressCase{"TapOnTheFrontBoxIsAClickOnItAlone", InputScript().tap(0, kCentre),
                  {"Front.down", "Front.up", "Front.click"}},
        PressCase{"TapBesideTheFrontBoxReachesTheOneBehind", InputScript().tap(0, kBackOnly),
                  {"Back.down", "Back.up", "Back.click"}},
        PressCase{"ReleasedOffTheBoxIsNoClick", InputScript().mouseDown(0, kCentre).mouseUp(2, kNothing),
                  {"Front.down", "Front.up"}},
        PressCase{"ReleasedOverAnotherBoxIsNoClick", InputScript().mouseDown(0, kCentre).mouseUp(2, kBackOnly),
                  {"Front.down", "Front.up"}},
        PressCase{"PressOnNothingThenOverABoxHearsNothing",
                  InputScript().mouseDown(0, kNothing).mouseMove(1, kCentre).mouseUp(2, kCentre), {}},
        PressCase{"TwoTapsBackToBack", InputScript().tap(0, kCentre).tap(1, kBackOnly),
                  {"Front.down", "Front.up", "Front.click", "Back.down", "Back.up", "Back.click"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColliderPressEdges, OnlyThroughTheMainCameraAndItsMask) {
  Scene s;
  // The camera stays enabled and goes on drawing; losing the tag alone is enough to stop the
  // presses.
  s.camera->obj().setTag("Untagged");
  s.app.tap(kCentre);
  EXPECT_TRUE(s.journal->empty()) << "without a main camera no collider is pressed";

  s.camera->obj().setTag("MainCamera");
  engine::find("Front")->setLayer(2);  // "Ignore Raycast"
  s.app.tap(kCentre);
  EXPECT_EQ(*s.journal, (std::vector<std::string>{"Back.down", "Back.up", "Back.click"}))
      << "a collider the camera's press ignores lets the press through to the one behind";

  s.journal->clear();
  // This drops layer 0, where Back still is because the scene never gave it another. Front, on
  // layer 2, is still passed over, so neither box can be pressed.
  s.camera->cullingMask = ~(1 << 0);
  s.app.tap(kCentre);
  EXPECT_TRUE(s.journal->empty()) << "layers the camera does not draw cannot be pressed";
}

// Destroys its own object at once when pressed.
class SelfDestroyer : public Component {
 public:
  void onMouseDown() override { engine::destroyImmediate(object()); }
};

TEST(ColliderPressEdges, AnObjectGoneBeforeTheReleaseHearsNothingMore) {
  Scene s;
  Object* front = engine::find("Front");
  front->addComponent<SelfDestroyer>();
  // Front now carries a log, the destroyer and a second log, in that order. The first writes the
  // single "Front.down"; a second such line would mean that callbacks went on after the object was
  // destroyed. Back is then the box under the pointer, but it was not pressed, so the release
  // tells it nothing.
  front->addComponent<PressLog>(s.journal);  // after the destroyer: never called
  s.app.tap(kCentre);
  EXPECT_EQ(*s.journal, (std::vector<std::string>{"Front.down"}));
  EXPECT_FALSE(engine::find("Front"));
}

}  // namespace
