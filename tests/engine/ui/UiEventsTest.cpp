/*
 * Sends scripted presses through the UI and checks which handlers run, in what order, and what
 * gets painted. A press goes to the front-most graphic that accepts it and from there to the
 * handler on that object or on a parent; a click also needs the release over the same button.
 * Tests build a fixture with an app, a canvas and an event system, add elements, step once so that
 * they are laid out and drawn, and then play input. Results are read from recorded calls, from
 * counters and from the list of drawn elements.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

// A screen component with methods a button can be bound to, and a message handler.
class Screen : public Component {
 public:
  // Bound calls and messages go into this one list, so comparing it checks their order as well as
  // their arguments.
  std::vector<std::string> calls;
  void Close() { calls.push_back("Close"); }
  void deactivateRating(std::string logType) { calls.push_back("deactivateRating " + logType); }
  void saveGameMode(int mode) { calls.push_back("saveGameMode " + std::to_string(mode)); }
  void Sound(bool on) { calls.push_back(on ? "Sound on" : "Sound off"); }
  bool onMessage(const Message& m) override {
    // The argument is written as text, and a bool comes out as "True" with a capital.
    calls.push_back("msg " + std::string(m.name) + (m.hasArg() ? " " + m.asString() : ""));
    return true;
  }
};

Button* button(Object* parent, const char* name, Rect r) {
  Image* img = uitest::image(parent, name, r);
  // The button sits on the image's own object, so the image is both what a press hits and what
  // takes the button's tint.
  return img->obj().addComponent<Button>();
}

// Members are initialised in the order they are declared, so the app has to stay first: the other
// initialisers create objects in it.
struct Fixture {
  uitest::App app;
  Object* canvas = uitest::canvas();
  Object* events = uitest::eventSystem();
  Screen* screen = Object::create("Screen")->addComponent<Screen>();
};

TEST(UiButton, BoundToMethodsAndMessages) {
  Fixture f;
  Button* b = button(f.canvas, "ok", {100, 100, 200, 80});
  b->onClick.bind(f.screen, &Screen::Close);
  b->onClick.bind(f.screen, &Screen::deactivateRating, std::string("exit"));
  b->onClick.bind(f.screen, &Screen::saveGameMode, 3);
  b->onClick.bindMessage(&f.screen->obj(), "QuorzelVideoAdFinished", true);
  int runtime = 0;
  // The address serves as a key, by which removeListener finds this listener again.
  b->onClick.addListener([&] { ++runtime; }, &runtime);
  f.app.step();
  f.app.tap({150, 120});
  EXPECT_EQ(f.screen->calls, (std::vector<std::string>{"Close", "deactivateRating exit", "saveGameMode 3",
                                                        "msg QuorzelVideoAdFinished True"}));
  EXPECT_EQ(runtime, 1);

  // A listener switched off is skipped; the others still run.
  f.screen->calls.clear();
  // Bound listeners are numbered in the order they were bound, so 0 is Close. The three others
  // still run, while the run-time listener is removed and its count stays at 1.
  b->onClick.setPersistentListenerState(0, false);
  b->onClick.removeListener(&runtime);
  f.app.tap({150, 120});
  EXPECT_EQ(f.screen->calls.size(), 3u);
  EXPECT_EQ(runtime, 1);

  // Gone targets are skipped; a disabled one is still called, as a scene binding is.
  f.screen->calls.clear();
  b->onClick.setPersistentListenerState(0, true);
  f.screen->setEnabled(false);
  f.app.tap({150, 120});
  EXPECT_EQ(f.screen->calls.size(), 4u);
  destroy(&f.screen->obj());
  // The step gives the destroy time to take effect. After it f.screen dangles, which is why the
  // last tap is followed by no check on it.
  f.app.step();
  f.app.tap({150, 120});  // nothing left to call, nothing breaks
}

// The buttons overlap from x 200 to 300, so (250, 150) lies on both and (120, 150) on the back one
// alone. Two kinds of switch must be kept apart: an element that is not interactable still catches
// the press and wastes it, while one that does not block or is no raycast target is passed over,
// so the press reaches the button behind.
TEST(UiButton, PressRouting) {
  struct Case {
    const char* what;
    std::function<void(Fixture&, Button* back, Button* front)> set;
    Vec2 at;
    int back, front;
  } cases[] = {
      {"front-most takes the press", [](Fixture&, Button*, Button*) {}, {250, 150}, 0, 1},
      {"back alone", [](Fixture&, Button*, Button*) {}, {120, 150}, 1, 0},
      {"outside both", [](Fixture&, Button*, Button*) {}, {900, 600}, 0, 0},
      {"front not interactable swallows the press",
       [](Fixture&, Button*, Button* front) { front->interactable = false; }, {250, 150}, 0, 0},
      {"group not interactable", [](Fixture&, Button*, Button* front) {
         front->obj().addComponent<CanvasGroup>()->interactable = false;
       },
       {250, 150}, 0, 0},
      {"group lets presses through",
       [](Fixture&, Button*, Button* front) { front->obj().addComponent<CanvasGroup>()->blocksRaycasts = false; },
       {250, 150}, 1, 0},
      {"no raycast target lets it through",
       [](Fixture&, Button*, Button* front) { front->targetGraphic()->raycastTarget = false; }, {250, 150}, 1, 0},
      {"inactive front", [](Fixture&, Button*, Button* front) { front->obj().setActive(false); }, {250, 150}, 1, 0},
      {"no event system: no input", [](Fixture& f, Button*, Button*) { f.events->setActive(false); }, {250, 150}, 0, 0},
      {"raycaster off", [](Fixture& f, Button*, Button*) { f.canvas->getComponent<GraphicRaycaster>()->setEnabled(false); },
       {250, 150}, 0, 0},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps one case's switches from reaching the next.
    Fixture f;
    Button* back = button(f.canvas, "back", {100, 100, 200, 100});
    Button* front = button(f.canvas, "front", {200, 100, 200, 100});
    int backs = 0, fronts = 0;
    back->onClick.addListener([&] { ++backs; });
    front->onClick.addListener([&] { ++fronts; });
    c.set(f, back, front);
    f.app.step();
    f.app.tap(c.at);
    EXPECT_EQ(backs, c.back) << c.what;
    EXPECT_EQ(fronts, c.front) << c.what;
  }
}

TEST(UiButton, TapsOnBackToBackFramesEachClick) {
  for (const uitest::BackToBackTaps& c : uitest::backToBackTaps()) {
    Fixture f;
    Button* a = button(f.canvas, "a", {100, 100, 100, 100});
    Button* b = button(f.canvas, "b", {300, 100, 100, 100});
    int as = 0, bs = 0;
    a->onClick.addListener([&] { ++as; });
    b->onClick.addListener([&] { ++bs; });
    f.app.step();
    f.app.play(c.script);
    EXPECT_EQ(as, c.a) << c.what;
    EXPECT_EQ(bs, c.b) << c.what;
    // A press left hanging after its release would show here, even where the click counts are
    // right.
    EXPECT_FALSE(a->isPressed()) << c.what;
  }
}

TEST(UiButton, PanelInFrontSwallowsAndTextPassesToItsButton) {
  Fixture f;
  Button* b = button(f.canvas, "play", {100, 100, 200, 100});
  // The label fills the button and lies in front of it, so the press hits the text. Having no
  // handler of its own, the text passes the press up to its parent, the button.
  auto* label = Object::create("label", &b->obj())->addComponent<Text>();
  label->obj().getComponent<RectTransform>()->stretch();
  label->text = "PLAY";
  int clicks = 0;
  b->onClick.addListener([&] { ++clicks; });
  f.app.step();
  f.app.tap({200, 150});  // on the text: its button gets it
  EXPECT_EQ(clicks, 1);
  Object* popup = uitest::canvas(1, "popup");
  // The background has no handler on it or above it, yet the press ends there. The search for a
  // handler goes up through parents and does not fall through to a canvas behind.
  uitest::image(popup, "background", {0, 0, 1280, 720}, {0, 0, 0, 0.5f});
  f.app.step();
  f.app.tap({200, 150});
  EXPECT_EQ(clicks, 1);  // the popup's background is in front
  popup->setActive(false);
  f.app.tap({200, 150});
  EXPECT_EQ(clicks, 2);
}

TEST(UiButton, ReleaseMustBeOverTheSameButton) {
  Fixture f;
  Button* b = button(f.canvas, "b", {100, 100, 100, 100});
  int clicks = 0;
  b->onClick.addListener([&] { ++clicks; });
  f.app.step();
  // The finger goes down inside the button, which spans 100 to 200 on both axes, and comes up far
  // outside, so nothing may be clicked.
  f.app.play(InputScript().swipe(0, {150, 150}, {400, 400}, 4));
  EXPECT_EQ(clicks, 0);
  // Held: tinted, then back to normal.
  Input::get().play(InputScript().tap(0, {150, 150}, 3));
  f.app.step(2);
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(UiSystem::get().findDrawn(&b->obj())->color, b->pressedColor);
  f.app.step(3);
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(UiSystem::get().findDrawn(&b->obj())->color, Color::white());
}

// A game that renders below the window size (a slow device's lowered resolution) keeps its
// canvases laid out at the reference size: a scripted tap where the player sees the button
// presses it at every rendering resolution.
TEST(UiButton, ScriptedTapsPressTheButtonAtAnyRenderingResolution) {
  struct Case {
    int width, height;
  } cases[] = {{1280, 720}, {853, 480}, {640, 360}, {512, 288}};
  for (const Case& c : cases) {
    Fixture f;
    auto* canvas = f.canvas->getComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1280, 720};
    // Matching the height alone keeps the factor exact at 853 x 480, where the width is rounded:
    // 480 / 720 is two thirds.
    canvas->matchWidthOrHeight = 1;
    Button* b = button(f.canvas, "Endless", {490, 510, 300, 90});
    int clicks = 0;
    b->onClick.addListener([&] { ++clicks; });
    // The namespace is spelled out because plain Screen means the component class declared above.
    engine::Screen::setResolution(c.width, c.height);  // the window stays 1280 x 720
    f.app.step();
    // The tap is given in window pixels and has to be mapped to rendering pixels. At 640 x 360 the
    // canvas factor is 0.5, so the button covers (245, 255, 150, 45), and the tap must arrive at
    // (320, 277.5), its middle. Taken unmapped, the point would lie off the rendered picture.
    f.app.tap({640, 555});
    EXPECT_EQ(clicks, 1) << c.width << "x" << c.height;
    f.app.tap({640, 300});  // above it
    EXPECT_EQ(clicks, 1) << c.width << "x" << c.height;
  }
}

TEST(UiCanvasGroup, AlphaMultipliesDownAndIgnoreParents) {
  Fixture f;
  Object* panel = uitest::element(f.canvas, "panel", {0, 0, 400, 400});
  panel->addComponent<CanvasGroup>()->alpha = 0.5f;
  Object* sub = uitest::element(panel, "sub", {0, 0, 200, 200});
  sub->addComponent<CanvasGroup>()->alpha = 0.5f;
  Image* deep = uitest::image(sub, "deep", {0, 0, 10, 10}, {1, 1, 1, 0.8f});
  Object* fresh = uitest::element(panel, "fresh", {0, 0, 200, 200});
  auto* g = fresh->addComponent<CanvasGroup>();
  g->ignoreParentGroups = true;
  g->alpha = 0.9f;
  Image* own = uitest::image(fresh, "own", {0, 0, 10, 10});
  f.app.step();
  // The image's own alpha is multiplied by both groups above it: 0.8 x 0.5 x 0.5 = 0.2. The other
  // image keeps 0.9, as its group ignores the panel; otherwise it would be 0.45.
  EXPECT_NEAR(UiSystem::get().findDrawn(&deep->obj())->color.a, 0.2f, 1e-6);
  EXPECT_NEAR(UiSystem::get().findDrawn(&own->obj())->color.a, 0.9f, 1e-6);
  // The effect of the groups alone, 0.5 x 0.5, without the image's own alpha.
  EXPECT_NEAR(CanvasGroup::effectOn(&deep->obj()).alpha, 0.25f, 1e-6);
  // A group at alpha 0 paints nothing but its elements are still there to press.
  panel->getComponent<CanvasGroup>()->alpha = 0;
  f.app.step();
  const UiDrawn* d = UiSystem::get().findDrawn(&deep->obj());
  EXPECT_EQ(d->quadCount, 0u);
  EXPECT_TRUE(d->takesPresses);
}

TEST(UiButton, DisabledTint) {
  Fixture f;
  Button* b = button(f.canvas, "b", {0, 0, 100, 100});
  f.app.step();
  EXPECT_EQ(UiSystem::get().findDrawn(&b->obj())->color, Color::white());
  // The button's own interactable flag is left alone, so isInteractable() has to take the group
  // into account too.
  b->obj().addComponent<CanvasGroup>()->interactable = false;
  f.app.step();
  EXPECT_EQ(UiSystem::get().findDrawn(&b->obj())->color, b->disabledColor);
  EXPECT_FALSE(b->isInteractable());
}

// Toggles start 100 pixels apart and are 80 wide, so x 240 falls on number 2 and x 40 on number 0.
// Each has two bound listeners: the first passes a fixed number and the second the new state. Both
// run on every change, so a toggle being switched off reports its number as well.
TEST(UiToggle, ClicksGroupsAndListenerStates) {
  Fixture f;
  auto* group = f.canvas->addComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 4; ++i) {
    Image* box = uitest::image(f.canvas, "mode", {float(i) * 100, 0, 80, 80});
    auto* t = box->obj().addComponent<Toggle>();
    Image* check = uitest::image(&box->obj(), "check", {10, 10, 60, 60});
    t->setGraphic(check);
    t->setGroup(group);
    t->onValueChanged.bind(f.screen, &Screen::saveGameMode, i);
    t->onValueChanged.bindDynamic(f.screen, &Screen::Sound);
    toggles.push_back(t);
  }
  f.app.step();
  EXPECT_EQ(UiSystem::get().findDrawn(&toggles[0]->graphic()->obj()), nullptr);  // off: no check mark
  f.app.tap({240, 40});
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(f.screen->calls, (std::vector<std::string>{"saveGameMode 2", "Sound on"}));
  EXPECT_NE(UiSystem::get().findDrawn(&toggles[2]->graphic()->obj()), nullptr);
  f.screen->calls.clear();
  f.app.tap({40, 40});
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());
  // The toggle that was on goes off and tells its listeners before the new one tells its own.
  EXPECT_EQ(f.screen->calls, (std::vector<std::string>{"saveGameMode 2", "Sound off", "saveGameMode 0", "Sound on"}));
  // The one that is on cannot be clicked off in a group that does not allow it.
  f.screen->calls.clear();
  f.app.tap({40, 40});
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_TRUE(f.screen->calls.empty());
  // Restoring a stored choice with the first listener switched off, as the mode chooser does.
  for (Toggle* t : toggles) t->onValueChanged.setPersistentListenerState(0, false);
  toggles[3]->setIsOn(true);
  for (Toggle* t : toggles) t->onValueChanged.setPersistentListenerState(0, true);
  EXPECT_EQ(f.screen->calls, (std::vector<std::string>{"Sound off", "Sound on"}));
}

TEST(UiScrollbar, ValueHandleDragAndPages) {
  Fixture f;
  Image* track = uitest::image(f.canvas, "track", {100, 100, 40, 400});
  auto* bar = track->obj().addComponent<Scrollbar>();
  bar->direction = ScrollDirection::BottomToTop;
  Object* area = Object::create("Sliding Area", &track->obj());
  area->addComponent<RectTransform>()->stretch();
  Image* handle = uitest::image(area, "Handle", {0, 0, 0, 0});
  handle->obj().getComponent<RectTransform>()->sizeDelta = {0, 0};
  handle->obj().getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  bar->setHandle(handle->obj().getComponent<RectTransform>());
  // The handle takes a quarter of the 400-pixel track, 100 pixels, which leaves 300 pixels of
  // travel for values 0 to 1.
  bar->setSize(0.25f);
  std::vector<float> seen;
  bar->onValueChanged.addListener([&](float v) { seen.push_back(v); });

  struct Set {
    float in, out;
  } sets[] = {{0.8f, 0.8f}, {1.7f, 1.0f}, {-3, 0}, {0.5f, 0.5f}};
  // Values outside 0 to 1 are clamped before they are stored, and listeners get the clamped value:
  // 1.7 is seen as 1 and -3 as 0.
  for (const Set& s : sets) {
    bar->setValue(s.in);
    EXPECT_FLOAT_EQ(bar->value(), s.out);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.8f, 1.0f, 0.0f, 0.5f}));
  // Bottom to top: at 0.5 the 100-pixel handle sits in the middle of the 400-pixel area.
  EXPECT_EQ(handle->obj().getComponent<RectTransform>()->screenRect(), (Rect{100, 250, 40, 100}));
  f.app.step();

  // Drag the handle up by 150 pixels: 150 / 300 of the way.
  seen.clear();
  f.app.play(InputScript().swipe(0, {120, 300}, {120, 150}, 5));
  EXPECT_NEAR(bar->value(), 1.0f, 1e-5);
  // Press below the handle: one handle size down.
  f.app.tap({120, 480});
  // At value 1 the handle spans y 100 to 200, so 480 is on the track below it, and the value drops
  // by the size, 0.25.
  EXPECT_NEAR(bar->value(), 0.75f, 1e-5);

  bar->numberOfSteps = 5;
  bar->setValue(0.3f);
  // Five steps leave the values 0, 0.25, 0.5, 0.75 and 1, and 0.3 goes to the nearest.
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST(UiEventTrigger, DownAndUp) {
  Fixture f;
  Image* img = uitest::image(f.canvas, "hold", {0, 0, 100, 100});
  auto* t = img->obj().addComponent<EventTrigger>();
  bool held = false;
  t->onPointerDown.addListener([&] { held = true; });
  t->onPointerUp.addListener([&] { held = false; });
  f.app.step();
  Input::get().play(InputScript().tap(0, {50, 50}, 5));
  // Three frames into a five-frame press the finger is still down; the four that follow take it
  // past the release.
  f.app.step(3);
  EXPECT_TRUE(held);
  f.app.step(4);
  EXPECT_FALSE(held);
}

TEST(UiButton, HandlersMayDestroyTheirElementAtOnce) {
  // A dialog's buttons take the dialog away at once, from each place a handler runs.
  struct Case {
    const char* what;
    std::function<void(Object* dialog, Object* element)> set;
    InputScript script;
  } cases[] = {
      {"click, with a run-time listener after it",
       [](Object* dialog, Object* e) {
         Button* b = e->addComponent<Button>();
         // The message destroys the button while its own listener list is being run, with one more
         // listener still to come.
         b->onClick.bindMessage(dialog, "Close");
         b->onClick.addListener([] {});
       },
       InputScript().tap(0, {50, 50})},
      {"release",
       [](Object* dialog, Object* e) {
         e->addComponent<EventTrigger>()->onPointerUp.addListener([dialog] { destroyImmediate(dialog); });
       },
       InputScript().tap(0, {50, 50})},
      {"a press that turns into a drag",
       [](Object* dialog, Object* e) {
         dialog->addComponent<ScrollRect>();
         // The scroll view on the dialog takes part in the drag, so this handler removes both the
         // pressed element and the object that scrolls.
         e->addComponent<EventTrigger>()->onPointerUp.addListener([dialog] { destroyImmediate(dialog); });
       },
       InputScript().swipe(0, {50, 50}, {50, 90}, 4)},
  };
  for (const Case& c : cases) {
    Fixture f;
    Object* dialog = uitest::element(f.canvas, "dialog", {0, 0, 300, 300});
    class Closer : public Component {
     public:
      bool onMessage(const Message& m) override {
        if (m.name == "Close") destroyImmediate(&obj());
        return true;
      }
    };
    dialog->addComponent<Closer>();
    Object* e = uitest::image(f.canvas, "ok", {0, 0, 100, 100})->object();
    // As a child the element dies with the dialog, so a handler destroys the very object it is
    // being called for.
    e->setParent(dialog);
    c.set(dialog, e);
    // Both raw pointers dangle once the script has run; only the handle can still be asked whether
    // the dialog lives.
    Handle<Object> alive(dialog);
    f.app.step();
    f.app.play(c.script);
    EXPECT_FALSE(alive) << c.what;
  }
}

// The higher canvas gets its image first but must be painted last, so the order comes from
// sortOrder and not from creation. Within a canvas, siblings are painted in the order they were
// added.
TEST(UiPaint, SortOrderThenTheImmediateGuiInFront) {
  Fixture f;
  Object* top = uitest::canvas(5, "top");
  uitest::image(top, "top image", {0, 0, 10, 10});
  uitest::image(f.canvas, "bottom image", {0, 0, 10, 10});
  auto* label = Object::create("title", f.canvas)->addComponent<Text>();
  label->text = "Title";
  uitest::drawer([] { Gui::box({0, 0, 10, 10}, "gui"); });
  f.app.step();
  std::vector<std::string> order;
  for (const UiDrawn& d : UiSystem::get().drawn()) order.push_back(d.object->name());
  EXPECT_EQ(order, (std::vector<std::string>{"bottom image", "title", "top image"}));
  const UiDrawn* title = UiSystem::get().findDrawn("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->quadCount, 5u);
  // Every retained-UI quad comes before the immediate GUI's.
  const UiDrawn& last = UiSystem::get().drawn().back();
  // Both kinds of UI put their quads in one list, so an index past the end of the last element
  // means painted later, in front.
  EXPECT_LE(last.firstQuad + last.quadCount, Gui::elements().front().firstQuad);
}

TEST(UiText, LaysOutAtScreenSizeUnderAScaledCanvas) {
  Fixture f;
  auto* canvas = f.canvas->getComponent<Canvas>();
  canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  canvas->referenceResolution = {640, 360};  // factor 2
  Object* o = uitest::element(f.canvas, "text", {10, 10, 100, 100});
  auto* t = o->addComponent<Text>();
  t->fontSize = 10;
  t->text = "one two three four five";
  t->alignment = TextAnchor::MiddleCenter;
  f.app.step();
  const TextLayout& l = t->layout();
  ASSERT_FALSE(l.lines.empty());
  EXPECT_EQ(l.lines[0].height, Font::standard().lineHeight(20));  // 10 units = 20 pixels
  // The box is 100 units wide, or 200 pixels at factor 2, and the text is too long for one line at
  // the 20-pixel size.
  EXPECT_GT(l.lines.size(), 1u);                                    // wrapped at 200 pixels
  for (const TextLine& line : l.lines) EXPECT_LE(line.width, 200);
  EXPECT_NEAR(l.bounds.y + l.bounds.height / 2, 20 + 100, 1.0);  // middle of the 200-pixel box
}

TEST(UiText, ChangingTheFontLaysItOutAgain) {
  Fixture f;
  auto* t = uitest::element(f.canvas, "title", {10, 10, 400, 100})->addComponent<Text>();
  t->text = "Whisker Dash";
  f.app.step();
  EXPECT_EQ(t->layout().texture, Font::standard().atlas());
  const char* dir = std::getenv("WD_FONT_DIR");
  // An unset or empty variable falls back to the usual DejaVu directory.
  const std::string path = std::string(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu") + "/DejaVuSans-Bold.ttf";
  Font bold(path);
  ASSERT_TRUE(bold.valid());
  t->font = &bold;
  // The text itself has not changed, so the layout has to be redone for the font alone, and its
  // quads must use the new font's atlas.
  f.app.step();
  EXPECT_EQ(t->layout().texture, bold.atlas());
  EXPECT_EQ(UiSystem::get().findDrawn("Whisker Dash")->quadCount, 11u);
  EXPECT_EQ(App::current().service<DrawList2D>().quads()[UiSystem::get().findDrawn("Whisker Dash")->firstQuad].texture,
            bold.atlas());
  // The text holds a plain pointer to a local font that is destroyed before the fixture, so it is
  // let go and one more frame is drawn without it.
  t->font = nullptr;  // before the font goes
  f.app.step();
}

}  // namespace
