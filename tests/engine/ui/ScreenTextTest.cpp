/*
 * Places a text box at each of several anchors on a 1280 x 720 screen and checks where it is
 * drawn. Position is a fraction of the screen and pixelOffset is in pixels, both with y upwards,
 * while the drawn rectangle has y downwards. Settings take effect in the drawn list after a step.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "engine/ui/ScreenText.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

TEST(ScreenText, AnchoredToCornersEdgesAndCentre) {
  uitest::App app;  // 1280 x 720
  auto* t = Object::create("Debug Streamer")->addComponent<ScreenText>();
  t->text = "line one\nline two";
  t->color = {0, 1, 0, 1};
  const Vec2 size = Font::standard().measure(t->text, TextSettings{});
  struct Case {
    TextAnchor anchor;
    Vec2 position, offset;
    float left, top;  // the box's top-left, screen pixels from the top-left
  } cases[] = {
      {TextAnchor::UpperLeft, {0, 1}, {5, -5}, 5, 5},
      {TextAnchor::UpperRight, {1, 1}, {-5, -5}, 1275 - size.x, 5},
      {TextAnchor::LowerLeft, {0, 0}, {5, 5}, 5, 715 - size.y},
      {TextAnchor::LowerCenter, {0.5f, 0}, {0, 5}, 640 - size.x / 2, 715 - size.y},
      {TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, 640 - size.x / 2, 360 - size.y / 2},
      {TextAnchor::MiddleRight, {1, 0.5f}, {-5, 0}, 1275 - size.x, 360 - size.y / 2},
  };
  // For LowerLeft, the offset of 5 lifts the box's bottom to 720 - 5 = 715, and its top is that
  // less the measured height.
  for (const Case& c : cases) {
    t->anchor = c.anchor;
    t->position = c.position;
    t->pixelOffset = c.offset;
    app.step();
    const UiDrawn* d = UiSystem::get().findDrawn(t->text);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, "ScreenText");
    // The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(d->rect.x, c.left, 0.51f) << int(c.anchor);
    EXPECT_NEAR(d->rect.y, c.top, 0.51f) << int(c.anchor);
    EXPECT_EQ(d->quadCount, 14u);  // "lineone" "linetwo": no quads for spaces and breaks
    EXPECT_EQ(t->layout().lines.size(), 2u);
  }
  // Right alignment lines the shorter line up with the right edge of the box.
  t->text = "long line here\nshort";
  t->alignment = TextAlignment::Right;
  app.step();
  const TextLayout& l = t->layout();
  EXPECT_NEAR(l.lines[0].x + l.lines[0].width, l.lines[1].x + l.lines[1].width, 1.0f);
  t->obj().setActive(false);
  app.step();
  // An inactive text leaves the drawn list altogether.
  EXPECT_EQ(UiSystem::get().findDrawn(t->text), nullptr);
}

}  // namespace
