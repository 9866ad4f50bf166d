/*
 * Checks how a camera maps between world, viewport and screen points, and how cameras are chosen
 * and ordered. The mapping is tested by going there and back, against the projection matrix that
 * drawing uses, and against points worked out by hand. In these mappings z carries the distance
 * along the view, which is what makes the way back possible. Each test makes a headless app first,
 * since the cameras take their pixel size from its 1280 x 720 screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

void expectNear(const Vec3& a, const Vec3& b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Makes a camera on an object of its own, with angles in degrees. Destroying that object removes
// the camera, so callers must not delete the pointer.
Camera* makeCamera(const Vec3& pos = {}, const Vec3& euler = {}) {
  Object* o = Object::create("Camera");
  o->setPosition(pos);
  o->setEulerAngles(euler);
  return o->addComponent<Camera>();
}

// One camera setup for the round trip. The viewport is given in fractions of the screen: {0.5, 0,
// 0.5, 1} is the right half.
struct ProjectionCase {
  std::string name;
  bool orthographic;
  float fov;
  Vec3 position, euler;
  Rect viewport;
};
// GoogleTest finds this function by its name and argument type; without it a failure would show
// the struct as raw bytes.
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class CameraRoundTrip : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraRoundTrip, ScreenAndWorldPointsMapBack) {
  const ProjectionCase& c = GetParam();
  HeadlessApp h;  // 1280 x 720 screen
  Camera* cam = makeCamera(c.position, c.euler);
  cam->orthographic = c.orthographic;
  cam->fieldOfView = c.fov;
  cam->rect = c.viewport;
  // The depths run from 0.5 to 250, and the last point lies outside the screen: the mapping must
  // extend past the edges and not clamp to them.
  const Vec3 screenPoints[] = {{0, 0, 1}, {640, 360, 10}, {1279, 719, 0.5f}, {100, 600, 250}, {-50, 800, 3}};
  for (const Vec3& s : screenPoints) {
    const Vec3 w = cam->screenToWorldPoint(s);
    expectNear(cam->worldToScreenPoint(w), s, 1e-2f, c.name + " screen -> world -> screen");
  }
  // These are offsets in the camera's own space. They are turned and moved into the world below,
  // so p.z is the depth to expect whatever the camera's pose.
  const Vec3 worldPoints[] = {{0, 0, 5}, {3, -2, 40}, {-7, 9, 12}};
  for (const Vec3& p : worldPoints) {
    const Vec3 wp = c.position + cam->obj().rotation() * p;  // in front of the camera
    expectNear(cam->screenToWorldPoint(cam->worldToScreenPoint(wp)), wp, 1e-3f, c.name + " world -> screen -> world");
    EXPECT_NEAR(cam->worldToScreenPoint(wp).z, p.z, 1e-3f) << c.name << " z is the distance along the view";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraRoundTrip,
    ::testing::Values(ProjectionCase{"Perspective", false, 60, {}, {}, {0, 0, 1, 1}},
                      ProjectionCase{"WideAndTurned", false, 100, {4, 5, -6}, {20, 130, 10}, {0, 0, 1, 1}},
                      ProjectionCase{"Orthographic", true, 60, {1, 2, 3}, {0, -45, 0}, {0, 0, 1, 1}},
                      ProjectionCase{"RightHalfViewport", false, 45, {0, 10, -20}, {30, 0, 0}, {0.5f, 0, 0.5f, 1}}),
    [](const auto& info) { return info.param.name; });

// Picking (world to viewport) and drawing (the projection matrix) put a point at the same
// place, also where the field of view lies outside what a lens can do and is limited.
TEST(Camera, ViewportPointsMatchTheProjection) {
  HeadlessApp h;
  struct Case {
    const char* name;
    bool orthographic;
    // An aspect of 0 leaves the camera's own aspect in place.
    float fov, aspect;
  };
  const Case cases[] = {
      {"perspective", false, 60, 0},     {"custom aspect", false, 60, 2.5f}, {"orthographic", true, 60, 0},
      {"no field of view", false, 0, 0}, {"beyond a half turn", false, 200, 0},
  };
  for (const Case& c : cases) {
    Camera* cam = makeCamera({1, 2, -3}, {10, 20, 0});
    cam->orthographic = c.orthographic;
    cam->fieldOfView = c.fov;
    if (c.aspect > 0) cam->setAspect(c.aspect);
    // Read from right to left: the point goes from world to camera space first, then through the
    // projection.
    const Mat4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
    const Vec3 p = cam->obj().position() + cam->obj().rotation() * Vec3(0.5f, -0.3f, 8.0f);
    const Vec4 clip = viewProj * Vec4(p, 1.0f);
    const Vec3 vp = cam->worldToViewportPoint(p);
    // Stops before the comparisons if the field of view of 0 or 200 led to a division by zero.
    ASSERT_TRUE(std::isfinite(vp.x) && std::isfinite(vp.y)) << c.name;
    // Dividing by w gives -1 to 1 across the view, and the rest moves that to 0 to 1: -1 becomes
    // 0, the centre 0 becomes 0.5.
    const float x = clip.x / clip.w * 0.5f + 0.5f, y = clip.y / clip.w * 0.5f + 0.5f;
    // The tolerance grows with the value. A very narrow view throws the point far outside the
    // viewport, where a float can no longer hold a fixed 0.001.
    EXPECT_NEAR(vp.x, x, 1e-3f * std::max(1.0f, std::abs(x))) << c.name;
    EXPECT_NEAR(vp.y, y, 1e-3f * std::max(1.0f, std::abs(y))) << c.name;
    expectNear(cam->viewportToWorldPoint(vp), p, 1e-3f, std::string(c.name) + " back to the world");
    destroyImmediate(cam->object());
  }
}

TEST(Camera, KnownScreenPoints) {
  HeadlessApp h;
  Camera* cam = makeCamera();
  // The field of view is vertical. At 90 degrees the half height equals the distance, so at depth
  // 10 the view reaches 10 up and 10 * aspect to the side. Half of that to the left and down gives
  // x = 640 - 320 = 320 and y = 360 - 180 = 180.
  cam->fieldOfView = 90;
  const float aspect = 1280.0f / 720.0f;
  struct Case {
    Vec3 world, screen;
  };
  const Case cases[] = {
      {{0, 0, 10}, {640, 360, 10}},          // straight ahead: the centre
      {{0, 10, 10}, {640, 720, 10}},         // 45 degrees up: the top edge (y grows upwards)
      {{10 * aspect, 0, 10}, {1280, 360, 10}},
      {{-5 * aspect, -5, 10}, {320, 180, 10}},
  };
  for (const Case& c : cases) expectNear(cam->worldToScreenPoint(c.world), c.screen, 1e-2f, "perspective");

  cam->orthographic = true;
  // The size is half the height of the view, so y = 5 is the top edge. Depth no longer matters for
  // x and y: 3 and 100 both land on their edge.
  cam->orthographicSize = 5;
  expectNear(cam->worldToScreenPoint({0, 5, 3}), {640, 720, 3}, 1e-3f, "orthographic top edge");
  expectNear(cam->worldToViewportPoint({-5 * aspect, 0, 100}), {0, 0.5f, 100}, 1e-4f, "orthographic left edge");
}

TEST(Camera, RaysGoThroughTheScreenPoint) {
  HeadlessApp h;
  // A turn of 90 degrees about y swings forward from +z to +x.
  Camera* cam = makeCamera({0, 2, -10}, {0, 90, 0});
  const Ray centre = cam->screenPointToRay({640, 360, 0});
  expectNear(centre.direction, {1, 0, 0}, 1e-5f, "through the centre: the camera's forward");
  const Ray corner = cam->screenPointToRay({0, 720, 0});
  const Vec3 far = corner.getPoint(50);
  // Only x and y are really tested; the expected depth is read from the same call.
  expectNear(cam->worldToScreenPoint(far), {0, 720, cam->worldToScreenPoint(far).z}, 1e-2f, "stays on its pixel");

  cam->orthographic = true;
  const Ray side = cam->screenPointToRay({0, 0, 0});
  expectNear(side.direction, {1, 0, 0}, 1e-5f, "orthographic rays are parallel");
}

TEST(Camera, FollowsTheRenderingResolution) {
  HeadlessApp h;
  Camera* cam = makeCamera();
  // Half of 1280 is 640. After the change of resolution the same camera reports 320 without being
  // told, so the size is worked out from the current screen.
  cam->rect = {0, 0, 0.5f, 1};
  EXPECT_EQ(cam->pixelWidth(), 640);
  Screen::setResolution(640, 360);
  EXPECT_EQ(cam->pixelWidth(), 320);
  EXPECT_EQ(cam->pixelHeight(), 360);
  EXPECT_FLOAT_EQ(cam->aspect(), 320.0f / 360.0f);
  // A set aspect replaces the one that follows from the pixel size.
  cam->setAspect(2);
  EXPECT_FLOAT_EQ(cam->aspect(), 2);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  HeadlessApp h;
  Camera* other = makeCamera();
  // An enabled camera without the tag does not count.
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* a = makeCamera();
  a->obj().setTag("MainCamera");
  Camera* b = makeCamera();
  b->obj().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  a->setEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  b->obj().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Coming back puts a camera behind those already enabled. b returns first and a second, so b is
  // now ahead although a was made earlier.
  b->obj().setActive(true);
  a->setEnabled(true);
  EXPECT_EQ(Camera::main(), b) << "enable order decides";
  destroyImmediate(b->object());
  EXPECT_EQ(Camera::main(), a);
  (void)other;
}

TEST(Camera, AllCamerasInDepthOrder) {
  HeadlessApp h;
  Camera* ui = makeCamera();
  ui->depth = 5;
  Camera* world = makeCamera();
  world->depth = -1;
  // Shares depth 5 with the ui camera; cameras of equal depth keep the order in which they were
  // made here.
  Camera* overlay = makeCamera();
  overlay->depth = 5;
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, ui, overlay}));
  EXPECT_EQ(Camera::allCamerasCount(), 3);
}

}  // namespace
