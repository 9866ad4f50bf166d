/*
 * Checks how anchors, pivots, offsets and canvas scale turn into rectangles on the screen, and
 * which graphic a point hits. Coordinates run from the top-left with y downwards, so anchor (0, 0)
 * is the top-left corner of the parent and (1, 1) the bottom-right. Rectangles, scale factors and
 * hits are asked for without stepping the app, so they must follow from the current settings at
 * the moment of the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

void expectRect(const Rect& got, const Rect& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  EXPECT_NEAR(got.width, want.width, 1e-3) << what;
  EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

// The expected rectangles are pixels on a 1280 x 720 canvas with scale 1. For the bottom-right
// case, x is 1280 - 10 - 100 = 1170 and y is 720 - 10 - 50 = 660.
TEST(RectTransform, AnchorCases) {
  uitest::App app;  // 1280 x 720
  Object* c = uitest::canvas();
  struct Case {
    const char* what;
    std::function<void(RectTransform&)> set;
    Vec3 scale;
    Rect expected;
  } cases[] = {
      {"stretch with margins", [](RectTransform& r) { r.stretch(10, 20, 30, 40); }, {1, 1, 1}, {10, 20, 1240, 660}},
      {"top-left corner", [](RectTransform& r) { r.place({0, 0}, {5, 5}, {100, 50}); }, {1, 1, 1}, {5, 5, 100, 50}},
      {"bottom-right corner", [](RectTransform& r) { r.place({1, 1}, {-10, -10}, {100, 50}); }, {1, 1, 1},
       {1170, 660, 100, 50}},
      {"centre", [](RectTransform& r) { r.place({0.5f, 0.5f}, {0, 0}, {200, 100}); }, {1, 1, 1}, {540, 310, 200, 100}},
      {"centre anchor, pivot at the bottom-left",
       [](RectTransform& r) {
         r.place({0.5f, 0.5f}, {0, 0}, {200, 100});
         // Set after place(), which has put the pivot at the anchor. With pivot (0, 1) the box's
         // bottom-left lies on the screen's middle, so its top is 360 - 100 = 260.
         r.pivot = {0, 1};
       },
       {1, 1, 1}, {640, 260, 200, 100}},
      {"scaled about a centre pivot", [](RectTransform& r) { r.place({0.5f, 0.5f}, {0, 0}, {100, 100}); }, {2, 2, 1},
       {540, 260, 200, 200}},
      {"scaled about a corner pivot", [](RectTransform& r) { r.place({0, 0}, {10, 10}, {100, 100}); }, {0.5f, 0.5f, 1},
       {10, 10, 50, 50}},
      {"top strip", [](RectTransform& r) {
         r.anchorMin = {0, 0};
         r.anchorMax = {1, 0};
         r.pivot = {0.5f, 0};
         r.anchoredPosition = {0, 0};
         // Where the anchors are apart, sizeDelta is added to the span between them: 1280 - 100 =
         // 1180 wide. Vertically they coincide, so 80 is the whole height.
         r.sizeDelta = {-100, 80};
       },
       {1, 1, 1}, {50, 0, 1180, 80}},
  };
  for (const Case& k : cases) {
    Object* o = Object::create(k.what, c);
    auto* rt = o->addComponent<RectTransform>();
    k.set(*rt);
    o->setLocalScale(k.scale);
    expectRect(rt->screenRect(), k.expected, k.what);
  }
}

TEST(RectTransform, OffsetsKeepTheOtherEdges) {
  RectTransform r;
  r.place({0.5f, 0.5f}, {0, 0}, {200, 100});
  // Offsets are measured from the anchors, here both at (200, 200) of the 400 x 400 parent. The
  // maximum stays at (100, 50), so the box grows or shrinks at one side only: 100 + 50 = 150 wide
  // and 50 + 20 = 70 high.
  r.setOffsetMin({-50, -20});
  EXPECT_EQ(r.offsetMin(), Vec2(-50, -20));
  EXPECT_EQ(r.offsetMax(), Vec2(100, 50));
  EXPECT_EQ(r.localRect({400, 400}), (Rect{150, 180, 150, 70}));
  r.setOffsetMax({0, 0});
  EXPECT_EQ(r.localRect({400, 400}), (Rect{150, 180, 50, 20}));
}

TEST(RectTransform, NestedAndUnderAScaledCanvas) {
  uitest::App app;
  Object* co = uitest::canvas();
  auto* canvas = co->getComponent<Canvas>();
  canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  canvas->referenceResolution = {640, 360};
  EXPECT_FLOAT_EQ(canvas->effectiveScaleFactor(), 2.0f);

  Object* panel = Object::create("panel", co);
  panel->addComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {200, 100});
  Object* inner = Object::create("inner", panel);
  inner->addComponent<RectTransform>()->stretch(10, 10, 10, 10);
  // The panel is 200 x 100 canvas units in the middle: 400 x 200 pixels.
  expectRect(panel->getComponent<RectTransform>()->screenRect(), {440, 260, 400, 200}, "panel");
  // The margins are canvas units too: 10 becomes 20 pixels on each side, leaving 400 - 40 by 200 -
  // 40.
  expectRect(inner->getComponent<RectTransform>()->screenRect(), {460, 280, 360, 160}, "inner");
  EXPECT_EQ(inner->getComponent<RectTransform>()->canvas(), canvas);

  // Matching the width, the height or between (on a log scale), for 1280 x 720 against 800 x 600.
  canvas->referenceResolution = {800, 600};
  struct Match {
    float match, factor;
  } matches[] = {{0, 1.6f}, {1, 1.2f}, {0.5f, std::sqrt(1.6f * 1.2f)}};
  // The width alone gives 1280 / 800 = 1.6 and the height alone 720 / 600 = 1.2. Halfway is their
  // geometric mean, about 1.386; a plain average of 1.4 would fail the tolerance.
  for (const Match& m : matches) {
    canvas->matchWidthOrHeight = m.match;
    EXPECT_NEAR(canvas->effectiveScaleFactor(), m.factor, 1e-5) << m.match;
  }
  canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
  canvas->scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(canvas->effectiveScaleFactor(), 1.5f);
}

TEST(RectTransform, HitTesting) {
  uitest::App app;
  Object* back = uitest::canvas(0, "back");
  Object* front = uitest::canvas(5, "front");
  Image* a = uitest::image(back, "a", {0, 0, 200, 200});
  Image* b = uitest::image(back, "b", {100, 100, 200, 200});  // later sibling: in front of a
  Image* c = uitest::image(front, "c", {250, 250, 100, 100});  // higher canvas: in front of b
  Image* ghost = uitest::image(front, "ghost", {0, 0, 50, 50});
  ghost->raycastTarget = false;
  Image* hidden = uitest::image(front, "hidden", {0, 0, 60, 60});
  // This image covers (50, 50) on the front canvas, so it would win that point if inactive objects
  // were searched.
  hidden->obj().setActive(false);
  UiSystem& ui = UiSystem::get();
  struct Case {
    Vec2 at;
    Graphic* hit;
  } cases[] = {
      {{50, 50}, a},       // the ghost lets it through; the hidden one is not there
      {{150, 150}, b},     // overlap of a and b
      {{275, 275}, c},     // overlap of b and c
      {{320, 320}, c},
      {{290, 240}, b},
      {{500, 500}, nullptr},
      {{200, 50}, nullptr},  // right edge of a is outside
  };
  for (const Case& k : cases) EXPECT_EQ(ui.raycast(k.at), k.hit) << k.at.x << "," << k.at.y;
  // Sort order moves a whole canvas in front.
  back->getComponent<Canvas>()->sortOrder = 10;
  // The point lies in both b and c, and c won it while its canvas had the higher order.
  EXPECT_EQ(ui.raycast({275, 275}), b);
}

}  // namespace
