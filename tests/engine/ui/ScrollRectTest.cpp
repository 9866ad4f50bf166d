#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

// A year list: a 200 x 300 viewport over ten 100-pixel cells, with a scroll bar at its side.
struct YearList {
  uitest::App app;
  Object* canvas = uitest::canvas();
  Object* events = uitest::eventSystem();
  ScrollRect* scroll = nullptr;
  Scrollbar* bar = nullptr;
  std::vector<Button*> cells;
  std::vector<int> clicked;
  YearList() {
    Object* view = uitest::element(canvas, "Viewport", {0, 0, 200, 300});
    view->addComponent<Image>()->color = {0, 0, 0, 1};
    view->addComponent<RectMask2D>();
    scroll = view->addComponent<ScrollRect>();
    scroll->horizontal = false;
    Object* content = uitest::element(view, "content", {0, 0, 200, 1000});
    scroll->setContent(content->getComponent<RectTransform>());
    for (int i = 0; i < 10; ++i) {
      Image* img = uitest::image(content, "YEAR", {0, float(i) * 100, 200, 100});
      auto* b = img->obj().addComponent<Button>();
      b->onClick.addListener([this, i] { clicked.push_back(i); });
      cells.push_back(b);
    }
    Image* track = uitest::image(canvas, "Scrollbar", {210, 0, 20, 300});
    bar = track->obj().addComponent<Scrollbar>();
    bar->direction = ScrollDirection::BottomToTop;
    Object* area = Object::create("Sliding Area", &track->obj());
    area->addComponent<RectTransform>()->stretch();
    Image* handle = uitest::image(area, "Handle", {0, 0, 0, 0});
    bar->setHandle(handle->obj().getComponent<RectTransform>());
    scroll->setVerticalScrollbar(bar);
    app.step();
  }
  float cellTop(int i) const { return cells[size_t(i)]->obj().getComponent<RectTransform>()->screenRect().y; }
};

TEST(ScrollRect, StartsAtTheTopWithTheBarInStep) {
  YearList l;
  EXPECT_FLOAT_EQ(l.scroll->verticalNormalizedPosition(), 1.0f);
  EXPECT_FLOAT_EQ(l.bar->size(), 0.3f);
  EXPECT_FLOAT_EQ(l.bar->value(), 1.0f);
}

TEST(ScrollRect, DragMovesTheListAndStartsNoClick) {
  YearList l;
  l.app.play(InputScript().swipe(0, {100, 250}, {100, 50}, 5));  // starts on cell 2
  EXPECT_TRUE(l.clicked.empty());
  EXPECT_FLOAT_EQ(l.cellTop(0), -200);
  EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 1.0f - 200.0f / 700.0f, 1e-5);
  EXPECT_NEAR(l.bar->value(), 1.0f - 200.0f / 700.0f, 1e-5);
  // Far past the end: it stops with the last cell at the bottom.
  l.app.play(InputScript().swipe(0, {100, 290}, {100, -900}, 5));
  EXPECT_FLOAT_EQ(l.cellTop(9), 200);
  EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 0.0f, 1e-5);
  // A tap still clicks the cell under it: the last one now.
  l.app.tap({100, 250});
  EXPECT_EQ(l.clicked, (std::vector<int>{9}));
}

TEST(ScrollRect, ScrollBarMovesTheList) {
  YearList l;
  l.bar->setValue(0.5f);
  EXPECT_FLOAT_EQ(l.cellTop(0), -350);
  l.scroll->setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(l.cellTop(9), 200);
  EXPECT_FLOAT_EQ(l.bar->value(), 0.0f);
}

TEST(RectMask2D, CutsPaintingAndPresses) {
  YearList l;
  l.scroll->content()->anchoredPosition.y = -50;  // scrolled 50 pixels down
  l.app.step();
  const auto& quads = App::current().service<DrawList2D>().quads();
  struct Case {
    int cell;
    size_t quads;
    Rect rect, uv;
  } cases[] = {
      {0, 1, {0, 0, 200, 50}, {0, 0.5f, 1, 0.5f}},    // top half cut off
      {1, 1, {0, 50, 200, 100}, {0, 0, 1, 1}},        // whole
      {3, 1, {0, 250, 200, 50}, {0, 0, 1, 0.5f}},     // bottom half cut off
      {4, 0, {}, {}},                                 // wholly below the viewport
  };
  for (const Case& c : cases) {
    const UiDrawn* d = UiSystem::get().findDrawn(&l.cells[size_t(c.cell)]->obj());
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->quadCount, c.quads) << c.cell;
    if (!c.quads) continue;
    EXPECT_EQ(quads[d->firstQuad].rect, c.rect) << c.cell;
    EXPECT_EQ(quads[d->firstQuad].uv, c.uv) << c.cell;
  }
  // Cell 3 reaches below the viewport: a press there, outside the mask, reaches nothing.
  EXPECT_EQ(UiSystem::get().handlerAt({100, 320}), nullptr);
  EXPECT_EQ(UiSystem::get().handlerAt({100, 280}), l.cells[3]);
}

TEST(RectMask2D, RadialFillsOutsideAreDropped) {
  // Round timers (radial fills) in a masked 200 x 200 view: painted whole while they touch
  // it, dropped when they lie wholly outside, on either axis.
  struct Case {
    const char* where;
    Rect rect;
    bool painted;
  } cases[] = {
      {"inside", {50, 50, 40, 40}, true},
      {"across the edge", {180, 50, 40, 40}, true},
      {"right of it, level with it", {300, 50, 40, 40}, false},
      {"below it, in line with it", {50, 300, 40, 40}, false},
      {"off a corner", {300, 300, 40, 40}, false},
  };
  for (const Case& c : cases) {
    uitest::App app;
    Object* canvas = uitest::canvas();
    Object* view = uitest::element(canvas, "view", {0, 0, 200, 200});
    view->addComponent<RectMask2D>();
    Image* timer = uitest::image(view, "timer", c.rect);
    timer->type = ImageType::Filled;
    timer->fillMethod = FillMethod::Radial360;
    timer->fillAmount = 0.6f;
    app.step();
    const UiDrawn* d = UiSystem::get().findDrawn(&timer->obj());
    ASSERT_NE(d, nullptr) << c.where;
    EXPECT_EQ(d->quadCount > 0, c.painted) << c.where;
  }
}

}  // namespace
