/*
 * Runs cameras with image effects in a headless app and checks two results: which effect kinds a
 * camera collects, and what motion a MotionBlur reports. The tests step the app after adding
 * components or moving the object, because the motion is measured from one frame to the next.
 * Enabling and disabling show up in the collected list without a step, while a destroyed effect is
 * checked after one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Antialiasing.hpp"
#include "engine/render/Blur.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

// Compares by kind instead of by pointer, so an expected list can be written as a literal; the
// order from collect() is kept.
std::vector<ImageEffectKind> on(const Camera& camera) {
  std::vector<const ImageEffect*> effects;
  ImageEffect::collect(camera, effects);
  std::vector<ImageEffectKind> kinds;
  for (const ImageEffect* e : effects) kinds.push_back(e->kind());
  return kinds;
}

using K = ImageEffectKind;
using Kinds = std::vector<ImageEffectKind>;

TEST(ImageEffects, SwitchedOnAndOffByTheirComponents) {
  HeadlessApp h;
  Object* o = Object::create("Main Camera");
  Camera* cam = o->addComponent<Camera>();
  auto* blur = o->addComponent<Blur>();
  auto* motion = o->addComponent<MotionBlur>();
  auto* aa = o->addComponent<Antialiasing>();
  h.step();
  EXPECT_EQ(on(*cam), (Kinds{K::Blur, K::MotionBlur, K::Antialiasing})) << "in the order of the components";
  EXPECT_EQ(blur->camera(), cam);

  blur->setEnabled(false);
  aa->setEnabled(false);
  EXPECT_EQ(on(*cam), Kinds{K::MotionBlur});
  blur->setEnabled(true);
  EXPECT_EQ(on(*cam), (Kinds{K::Blur, K::MotionBlur}));
  cam->setEnabled(false);
  EXPECT_EQ(on(*cam), Kinds{}) << "a camera that is off runs no effects";
  cam->setEnabled(true);
  destroy(motion);
  h.step();
  EXPECT_EQ(on(*cam), Kinds{K::Blur});

  // An effect without a camera on its object has nothing to work on.
  Object* loose = Object::create("Loose");
  EXPECT_EQ(loose->addComponent<Blur>()->camera(), nullptr);
}

TEST(ImageEffects, MotionBlurFollowsTheCameraOrItsPreview) {
  HeadlessApp h;  // frames of 1/60 s
  Object* o = Object::create("Main Camera");
  o->addComponent<Camera>();
  o->setEulerAngles({0, 90, 0});  // looks along +x
  auto* mb = o->addComponent<MotionBlur>();
  h.step();
  EXPECT_EQ(mb->motion(), Vec3(0)) << "no motion measured in the first frame";

  const struct {
    const char* what;
    // The yaw of 90 degrees makes world +x the camera's +z and world -z its +x. At 60 frames a
    // second, 0.1 forward gives 6 on z, and -0.05 along world z gives 3 on x.
    Vec3 movePerFrame;  // world units
    Vec3 motion;        // in the camera's frame, per second
  } cases[] = {
      {"forward", {0.1f, 0, 0}, {0, 0, 6}},
      {"to its right", {0, 0, -0.05f}, {3, 0, 0}},
      {"up and back", {-0.1f, 0.2f, 0}, {0, 12, -6}},
      {"standing", {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    o->setPosition(o->position() + c.movePerFrame);
    h.step();
    const Vec3 m = mb->motion();
    EXPECT_NEAR(m.x, c.motion.x, 1e-3f) << c.what;
    EXPECT_NEAR(m.y, c.motion.y, 1e-3f) << c.what;
    EXPECT_NEAR(m.z, c.motion.z, 1e-3f) << c.what;
  }

  // Preview mode shows the preview scale whatever the camera does.
  mb->preview = true;
  mb->previewScale = Vec3(0);
  o->setPosition(o->position() + Vec3(5, 0, 0));
  h.step();
  EXPECT_EQ(mb->motion(), Vec3(0));
  // Read back without a step: in preview the scale comes through directly instead of being
  // measured over a frame.
  mb->previewScale = Vec3(2, 0, 9);
  EXPECT_EQ(mb->motion(), Vec3(2, 0, 9));

  // Switched off, moved far, switched on: the time it was off leaves no streak.
  mb->preview = false;
  mb->setEnabled(false);
  h.step();
  o->setPosition(o->position() + Vec3(100, 0, 0));
  h.step();
  // If the position from before the switch-off were still the reference, this frame would report
  // 100 units in 1/60 s, a motion of 6000.
  mb->setEnabled(true);
  h.step();
  EXPECT_EQ(mb->motion(), Vec3(0));
}

}  // namespace
