#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Gui.hpp"

#include <cstdlib>
#include <string>

using namespace engine;
using uitest::drawer;

namespace {

struct Clicks {
  int a = 0, b = 0;
  int gui = 0, ui = 0;
};

TEST(Gui, FrontButtonTakesThePress) {
  struct Case {
    const char* where;
    Vec2 at;
    int a, b;
  } cases[] = {
      {"overlap: the front one only", {250, 150}, 0, 1},
      {"only the back one", {150, 150}, 1, 0},
      {"only the front one", {350, 150}, 0, 1},
      {"outside both", {600, 600}, 0, 0},
  };
  for (const Case& c : cases) {
    uitest::App app;
    Clicks clicks;
    drawer([&] {
      Gui::setDepth(0);
      if (Gui::button({100, 100, 200, 100}, "A")) ++clicks.a;
    }, "back");
    drawer([&] {
      Gui::setDepth(-10);
      if (Gui::button({200, 100, 200, 100}, "B")) ++clicks.b;
    }, "front");
    app.step();  // the depths are known from the first pass on
    app.tap(c.at);
    EXPECT_EQ(clicks.a, c.a) << c.where;
    EXPECT_EQ(clicks.b, c.b) << c.where;
  }
}

TEST(Gui, PaintsBackToFrontWhateverTheOrderMade) {
  uitest::App app;
  drawer([] {
    Gui::setDepth(-5);
    Gui::box({0, 0, 10, 10}, "front");
  });
  drawer([] {
    Gui::setDepth(100);
    Gui::box({0, 0, 10, 10}, "back");
  });
  drawer([] {
    Gui::setDepth(7);
    Gui::box({0, 0, 10, 10}, "middle");
    Gui::setDepth(-20);  // an element keeps the depth it was drawn at
    Gui::box({0, 0, 10, 10}, "very front");
  });
  app.step(2);
  std::vector<std::string> order;
  std::vector<int> depths;
  for (const GuiElement& e : Gui::elements()) {
    order.push_back(e.text);
    depths.push_back(e.depth);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"back", "middle", "front", "very front"}));
  EXPECT_EQ(depths, (std::vector<int>{100, 7, -5, -20}));
  // The draw list holds their quads in the same order.
  const auto& quads = App::current().service<DrawList2D>().quads();
  size_t last = 0;
  for (const GuiElement& e : Gui::elements()) {
    EXPECT_GE(e.firstQuad, last);
    EXPECT_GT(e.quadCount, 0u);
    last = e.firstQuad + e.quadCount;
    EXPECT_EQ(quads[e.firstQuad].depth, float(e.depth));
  }
}

TEST(Gui, TiesAndCodeOrder) {
  uitest::App app;
  std::vector<std::string> clicked;
  // Same component: the first control in its code takes an overlapping press.
  drawer([&] {
    Gui::setDepth(5);
    if (Gui::button({0, 0, 100, 100}, "close")) clicked.push_back("close");
    if (Gui::button({0, 0, 400, 400}, "whole")) clicked.push_back("whole");
  });
  // Equal depths: the component made later counts as in front.
  drawer([&] {
    if (Gui::button({500, 0, 100, 100}, "first")) clicked.push_back("first");
  });
  drawer([&] {
    if (Gui::button({500, 0, 100, 100}, "second")) clicked.push_back("second");
  });
  app.step();
  app.tap({50, 50});
  app.tap({200, 200});
  app.tap({550, 50});
  EXPECT_EQ(clicked, (std::vector<std::string>{"close", "whole", "second"}));
}

// The depth a control is drawn at decides who takes a press in that very pass: also in a
// component's first pass and in the pass it moves to another depth.
TEST(Gui, FrontButtonTakesThePressInTheFrameItGetsItsDepth) {
  struct Case {
    const char* what;
    bool stepFirst;      // one pass before the press, with the depths below
    int frontBefore;     // the depth of "front" in that pass
  } cases[] = {
      {"press in the first pass", false, 0},
      {"press in the pass it comes forward", true, 10},
  };
  for (const Case& c : cases) {
    uitest::App app;
    Clicks clicks;
    int frontDepth = c.frontBefore;
    // Made first, so at equal stored depths it is called (and would be asked) last.
    drawer([&] {
      Gui::setDepth(frontDepth);
      if (Gui::button({0, 0, 200, 200}, "front")) ++clicks.a;
    });
    drawer([&] {
      Gui::setDepth(0);
      if (Gui::button({0, 0, 200, 200}, "back")) ++clicks.b;
    });
    if (c.stepFirst) app.step();
    frontDepth = -10;
    app.tap({100, 100});
    EXPECT_EQ(clicks.a, 1) << c.what;
    EXPECT_EQ(clicks.b, 0) << c.what;
  }
}

TEST(Gui, ClickNeedsPressAndReleaseOnTheSameButton) {
  uitest::App app;
  int clicks = 0;
  bool enabled = true;
  drawer([&] {
    Gui::setEnabled(enabled);
    if (Gui::button({100, 100, 100, 100}, "go")) ++clicks;
  });
  app.step();
  struct Case {
    const char* what;
    InputScript script;
    int clicks;
  } cases[] = {
      {"tap", InputScript().tap(0, {150, 150}), 1},
      {"held long, released inside", InputScript().tap(0, {150, 150}, 40), 1},
      {"dragged out before release", InputScript().swipe(0, {150, 150}, {400, 150}, 5), 0},
      {"pressed outside, released inside", InputScript().swipe(0, {400, 150}, {150, 150}, 5), 0},
      {"left and came back", InputScript().mouseDown(0, {150, 150}).mouseMove(2, {400, 400}).mouseUp(4, {150, 150}), 1},
  };
  for (const Case& c : cases) {
    clicks = 0;
    app.play(c.script);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
  enabled = false;
  clicks = 0;
  app.tap({150, 150});
  EXPECT_EQ(clicks, 0);
}

TEST(Gui, TapsOnBackToBackFramesEachClick) {
  for (const uitest::BackToBackTaps& c : uitest::backToBackTaps()) {
    uitest::App app;
    Clicks clicks;
    drawer([&] {
      if (Gui::button({100, 100, 100, 100}, "a")) ++clicks.a;
      if (Gui::button({300, 100, 100, 100}, "b")) ++clicks.b;
    });
    app.step();
    app.play(c.script);
    EXPECT_EQ(clicks.a, c.a) << c.what;
    EXPECT_EQ(clicks.b, c.b) << c.what;
  }
}

TEST(Gui, DisabledControlLetsThePressThrough) {
  uitest::App app;
  Clicks clicks;
  drawer([&] {
    Gui::setDepth(10);
    if (Gui::button({0, 0, 100, 100}, "behind")) ++clicks.a;
  });
  drawer([&] {
    Gui::setDepth(-10);
    Gui::setEnabled(false);
    if (Gui::button({0, 0, 100, 100}, "greyed")) ++clicks.b;
  });
  app.step();
  app.tap({50, 50});
  EXPECT_EQ(clicks.a, 1);
  EXPECT_EQ(clicks.b, 0);
}

TEST(Gui, ACanvasInFrontOfTheGuiPaintsLastAndTakesItsPresses) {
  struct Case {
    const char* what;
    bool front;
    Vec2 at;
    int gui, ui;
  } cases[] = {
      {"behind: both see the press", false, {50, 50}, 1, 1},
      {"in front: only the canvas", true, {50, 50}, 0, 1},
      {"in front, beside its picture: the GUI", true, {150, 50}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uitest::App app;
    uitest::eventSystem();
    Clicks clicks;
    drawer([&] {
      if (Gui::button({0, 0, 200, 100}, "gui")) ++clicks.gui;
    });
    engine::Object* canvas = uitest::canvas(5);
    canvas->getComponent<engine::Canvas>()->inFrontOfGui = c.front;
    struct Counter : engine::Component {
      int* count = nullptr;
      void hit() { ++*count; }
    };
    engine::Image* picture = uitest::image(canvas, "picture", {0, 0, 100, 100});
    auto* counter = picture->obj().addComponent<Counter>();
    counter->count = &clicks.ui;
    auto* button = picture->obj().addComponent<engine::Button>();
    button->onClick.bind(counter, &Counter::hit);
    app.step();
    app.tap(c.at);
    EXPECT_EQ(clicks.gui, c.gui);
    EXPECT_EQ(clicks.ui, c.ui);
    // Painted after the GUI's button when in front.
    const auto& quads = app.headless.app().service<DrawList2D>().quads();
    ASSERT_FALSE(quads.empty());
    const bool lastIsPicture = quads.back().rect == Rect{0, 0, 100, 100};
    EXPECT_EQ(lastIsPicture, c.front);
  }
}

TEST(Gui, InvisibleButtonsStillTakePresses) {
  uitest::App app;
  int clicks = 0;
  drawer([&] {
    Gui::setColor({1, 1, 1, 0});
    if (Gui::button({0, 0, 200, 200}, "HHHHHHHHHALO")) ++clicks;
    Gui::setColor(Color::white());
  });
  app.step();
  const GuiElement* e = Gui::find("HHHHHHHHHALO");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, GuiKind::Button);
  EXPECT_EQ(e->color.a, 0);
  EXPECT_EQ(e->quadCount, 0u);  // nothing painted
  app.tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST(Gui, MatrixRotatesAboutThePivot) {
  uitest::App app;
  auto tex = uitest::texture(8, 8);
  int clicks = 0;
  drawer([&] {
    Gui::rotateAroundPivot(90, {200, 200});
    Gui::drawTexture({200, 200, 100, 50}, tex.get());
    if (Gui::button({200, 200, 100, 50}, "turned")) ++clicks;
    Gui::setMatrix(glm::mat3(1.0f));
    Gui::scaleAroundPivot({0.25f, 0.25f}, {0, 0});
    Gui::drawTexture({400, 400, 100, 100}, tex.get());
  });
  app.step();
  const auto textures = Gui::elements(GuiKind::Texture);
  ASSERT_EQ(textures.size(), 2u);
  // A quarter turn clockwise about (200, 200): the rectangle now hangs below and left of it.
  const Rect b = textures[0].bounds;
  EXPECT_NEAR(b.x, 150, 1e-3);
  EXPECT_NEAR(b.y, 200, 1e-3);
  EXPECT_NEAR(b.width, 50, 1e-3);
  EXPECT_NEAR(b.height, 100, 1e-3);
  EXPECT_EQ(textures[0].rect, (Rect{200, 200, 100, 50}));
  const Vec2 corner = Gui::apply(textures[0].matrix, {300, 200});
  EXPECT_NEAR(corner.x, 200, 1e-3);
  EXPECT_NEAR(corner.y, 300, 1e-3);
  EXPECT_EQ(textures[1].bounds, (Rect{100, 100, 25, 25}));
  // The quads carry the matrix for the renderer.
  const DrawQuad& q = App::current().service<DrawList2D>().quads()[textures[0].firstQuad];
  EXPECT_EQ(q.transform, textures[0].matrix);
  // Presses are tested in the turned space.
  app.tap({250, 220});  // inside the unturned rectangle only
  EXPECT_EQ(clicks, 0);
  app.tap({175, 280});  // inside the turned one
  EXPECT_EQ(clicks, 1);
}

TEST(Gui, ScaleModes) {
  uitest::App app;
  auto wide = uitest::texture(200, 100);
  auto tall = uitest::texture(50, 100);
  struct Case {
    const Texture* t;
    ScaleMode mode;
    Rect rect, uv;
  } cases[] = {
      {wide.get(), ScaleMode::StretchToFill, {0, 0, 100, 100}, {0, 0, 1, 1}},
      {wide.get(), ScaleMode::ScaleToFit, {0, 25, 100, 50}, {0, 0, 1, 1}},
      {wide.get(), ScaleMode::ScaleAndCrop, {0, 0, 100, 100}, {0.25f, 0, 0.5f, 1}},
      {tall.get(), ScaleMode::ScaleToFit, {25, 0, 50, 100}, {0, 0, 1, 1}},
      {tall.get(), ScaleMode::ScaleAndCrop, {0, 0, 100, 100}, {0, 0.25f, 1, 0.5f}},
  };
  size_t i = 0;
  drawer([&] { Gui::drawTexture({0, 0, 100, 100}, cases[i].t, cases[i].mode); });
  for (i = 0; i < std::size(cases); ++i) {
    app.step();
    const auto& e = Gui::elements();
    ASSERT_EQ(e.size(), 1u);
    ASSERT_EQ(e[0].quadCount, 1u);
    const DrawQuad& q = App::current().service<DrawList2D>().quads()[e[0].firstQuad];
    EXPECT_EQ(q.rect, cases[i].rect) << i;
    EXPECT_EQ(q.uv, cases[i].uv) << i;
    EXPECT_EQ(q.texture, cases[i].t);
    EXPECT_EQ(e[0].scaleMode, cases[i].mode);
  }
}

TEST(Gui, LabelsTogglesAndStyles) {
  uitest::App app;
  bool sound = false;
  GuiStyle style;
  style.fontSize = 25;
  style.normal.textColor = {0.3f, 0.3f, 0.3f, 1};
  style.alignment = TextAnchor::MiddleCenter;
  drawer([&] {
    Gui::label({0, 0, 200, 20}, "v1.2 4.5", style);
    sound = Gui::toggle({0, 100, 150, 40}, sound, "Network ON");
  });
  app.step();
  const GuiElement* label = Gui::find("v1.2 4.5");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->kind, GuiKind::Label);
  EXPECT_EQ(label->quadCount, 7u);  // one quad a glyph, no background
  const auto& quads = App::current().service<DrawList2D>().quads();
  const DrawQuad& glyph = quads[label->firstQuad];
  EXPECT_EQ(glyph.color, style.normal.textColor);
  EXPECT_NE(glyph.texture, nullptr);  // the font atlas
  app.tap({20, 120});
  EXPECT_TRUE(sound);
  app.tap({20, 120});
  EXPECT_FALSE(sound);
}

TEST(Gui, AStyleMayCarryItsOwnFont) {
  uitest::App app;
  const char* dir = std::getenv("WD_FONT_DIR");
  Font condensed(std::string(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu") + "/DejaVuSansCondensed.ttf");
  if (!condensed.valid()) GTEST_SKIP() << "no condensed DejaVu face here";
  GuiStyle own;
  own.font = &condensed;
  own.fontSize = 14;
  drawer([&] {
    Gui::label({0, 0, 200, 20}, "LOADING ...", own);
    Gui::label({0, 40, 200, 20}, "skin");
  });
  app.step();
  const GuiElement* mine = Gui::find("LOADING ...");
  const GuiElement* skin = Gui::find("skin");
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(mine->font, &condensed);
  EXPECT_EQ(mine->fontSize, 14);
  EXPECT_EQ(skin->font, &Font::standard()) << "null: the skin's font";
  EXPECT_EQ(skin->fontSize, Gui::skin().fontSize);
  const auto& quads = App::current().service<DrawList2D>().quads();
  EXPECT_EQ(quads[mine->firstQuad].texture, condensed.atlas()) << "laid out with the style's font";
  EXPECT_NE(quads[skin->firstQuad].texture, condensed.atlas());
}

TEST(Gui, DepthSetOnceIsKept) {
  uitest::App app;
  bool first = true;
  Clicks clicks;
  drawer([&] {
    if (first) Gui::setDepth(-50);
    first = false;
    if (Gui::button({0, 0, 100, 100}, "kept")) ++clicks.a;
  });
  drawer([&] {
    if (Gui::button({0, 0, 100, 100}, "other")) ++clicks.b;
  });
  app.step(3);
  EXPECT_EQ(Gui::find("kept")->depth, -50);
  app.tap({10, 10});
  EXPECT_EQ(clicks.a, 1);
  EXPECT_EQ(clicks.b, 0);
}

TEST(Gui, NothingOutsideAPass) {
  uitest::App app;
  EXPECT_FALSE(Gui::button({0, 0, 100, 100}, "x"));
  Gui::setDepth(5);
  EXPECT_EQ(Gui::depth(), 0);
  Gui::label({0, 0, 10, 10}, "y");
  app.step();
  EXPECT_TRUE(Gui::elements().empty());
}

TEST(Gui, SwitchedOffComponentsAreNotCalled) {
  uitest::App app;
  int calls = 0;
  auto* d = drawer([&] { ++calls; });
  app.step(2);
  EXPECT_EQ(calls, 2);
  d->setEnabled(false);
  app.step();
  d->setEnabled(true);
  d->obj().setActive(false);
  app.step();
  EXPECT_EQ(calls, 2);
  // A drawer called earlier in the pass may switch off another one: it is skipped in that
  // same pass. (At equal depth the drawer made later is in front, so it is called first.)
  d->obj().setActive(true);
  drawer([&] { d->setEnabled(false); });
  app.step(2);
  EXPECT_EQ(calls, 2);
}

// A drawer called earlier in the pass queues the destroy of another: that one is not called
// any more, in that pass either.
TEST(Gui, DrawerWhoseDestroyIsQueuedIsNotCalled) {
  uitest::App app;
  int calls = 0;
  Handle<Component> doomed = drawer([&] { ++calls; });
  drawer([&] {
    if (doomed) destroy(doomed->object());
  });
  app.step(2);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(doomed);
}

TEST(Gui, ComponentDestroyedAtOnceInItsOwnPass) {
  // A close button that takes its overlay away at once, during the pass.
  uitest::App app;
  int passes = 0;
  auto* d = drawer([] {});
  d->draw = [&, d] {
    ++passes;
    Gui::setDepth(-3);
    if (Gui::button({0, 0, 100, 100}, "close")) destroyImmediate(&d->obj());
  };
  app.step();
  app.tap({50, 50});
  EXPECT_EQ(passes, 3);  // before the tap, its press and its release; then gone
  app.step(2);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(Gui::find("close"), nullptr);
}

TEST(Gui, PictureLetGoInThePassIsLeftOutOfThePaint) {
  // The launch picture is drawn, then its exit button drops it in the same pass; the window
  // paints the list at the end of the frame.
  uitest::App app;
  auto kept = uitest::texture(4, 4);
  std::unique_ptr<Texture> dropped = uitest::texture(4, 4);
  drawer([&] {
    Gui::drawTexture({0, 0, 10, 10}, kept.get());
    Gui::drawTexture({20, 0, 10, 10}, dropped.get());
    dropped.reset();
  });
  app.step();
  DrawList2D& list = App::current().service<DrawList2D>();
  ASSERT_EQ(list.quads().size(), 2u);
  EXPECT_EQ(list.quads()[0].texture, kept.get());
  EXPECT_FALSE(DrawList2D::textureGone(list.quads()[0]));
  EXPECT_TRUE(DrawList2D::textureGone(list.quads()[1]));
  auto reused = uitest::texture(4, 4);  // a new texture may sit where the old one was
  EXPECT_TRUE(DrawList2D::textureGone(list.quads()[1]));
}

}  // namespace
