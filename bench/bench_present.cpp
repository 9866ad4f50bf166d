// Presenting a frame: the headless immediate-mode GUI and retained-UI passes for 200 elements
// (time per frame step, and heap allocations per frame). The GL renderer's figures join this
// program under their own names: 2,000 meshes, and the run scene "Game" in a window.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiServices.hpp"
#include "engine/ui/UiSystem.hpp"

namespace {

using namespace engine;

std::unique_ptr<Texture> picture() {
  auto t = std::make_unique<Texture>(64, 64);
  t->fill({200, 120, 40, 255});
  t->apply();
  return t;
}

// Ten elements a component, as the overlays draw them: pictures, a turned spinner, labels and
// buttons.
class Overlay : public Component {
 public:
  // Not owned: the scene that creates the overlay holds the texture, which has to stay alive while
  // frames are stepped.
  const Texture* tex = nullptr;
  int depth = 0;
  float x = 0;
  int clicks = 0;
  void onGUI() override {
    Gui::setDepth(depth);
    Gui::drawTexture({x, 0, 100, 100}, tex, ScaleMode::ScaleToFit);
    Gui::drawTexture({x, 100, 100, 50}, tex, ScaleMode::ScaleAndCrop);
    // The pivot is the centre of the next picture: x + 25 + 50 / 2 = x + 50 across and 175 + 50 /
    // 2 = 200 down, so it turns in place.
    Gui::rotateAroundPivot(30, {x + 50, 200});
    Gui::drawTexture({x + 25, 175, 50, 50}, tex);
    // Back to the identity matrix, or the labels, boxes and buttons below would be turned as well.
    Gui::setMatrix(glm::mat3(1.0f));
    Gui::label({x, 250, 100, 20}, "v1.0 4.2");
    Gui::label({x, 270, 100, 20}, "<color=#ffcc00>Best</color> score this week: 12345");
    Gui::box({x, 290, 100, 30}, "");
    // With alpha 0 and an empty caption the next button shows nothing, yet it still goes through
    // its click test. White has to be set again before the two buttons after it, which would
    // otherwise be invisible too.
    Gui::setColor({1, 1, 1, 0});
    if (Gui::button({x, 320, 100, 40}, "")) ++clicks;
    Gui::setColor(Color::white());
    if (Gui::button({x, 360, 100, 40}, tex)) ++clicks;
    if (Gui::button({x, 400, 100, 40}, "OK")) ++clicks;
    Gui::drawRect({x, 440, 100, 10}, {0, 0, 0, 0.5f});
  }
};

struct GuiScene {
  testing::HeadlessApp app;
  std::unique_ptr<Texture> tex = picture();
  GuiScene() {
    installUiServices(app.app());
    for (int i = 0; i < 20; ++i) {
      auto* o = Object::create("overlay")->addComponent<Overlay>();
      o->tex = tex.get();
      // A separate depth for each overlay, from 0 down to -19000, so no two of them tie in the
      // ordering.
      o->depth = -i * 1000;
      // Overlays are 100 wide but start 60 apart, so each one overlaps the next by 40.
      o->x = float(i * 60);
    }
    // A finger resting on the screen, so the press routing runs every frame.
    Input::get().play(InputScript().mouseDown(0, {330, 340}));
    // Frames stepped here fall outside the measurement, which keeps start-up work out of the time
    // and allocation figures.
    app.steps(10);
  }
};

struct UiScene {
  testing::HeadlessApp app;
  std::unique_ptr<Texture> tex = picture();
  UiScene() {
    installUiServices(app.app());
    Object::create("EventSystem")->addComponent<EventSystem>();
    Object* co = Object::create("Canvas");
    co->addComponent<RectTransform>();
    auto* canvas = co->addComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {800, 600};
    // 40 panels of five: a background, a filled ring, a text, and a button with its label.
    for (int p = 0; p < 40; ++p) {
      Object* panel = Object::create("panel", co);
      // Eight columns of 100 by five rows of 120 fill the 800 x 600 reference resolution. The last
      // panel, p = 39, is in column 7 and row 4, at offset (700, 480).
      panel->addComponent<RectTransform>()->place({0, 0}, {float(p % 8) * 100, float(p / 8) * 120}, {90, 110});
      panel->addComponent<Image>()->texture = tex.get();
      Object* ring = Object::create("ring", panel);
      ring->addComponent<RectTransform>()->place({0.5f, 0}, {0, 5}, {40, 40});
      auto* fill = ring->addComponent<Image>();
      fill->type = ImageType::Filled;
      // Runs from 0.3 to 0.69, so each ring has a different fill.
      fill->fillAmount = 0.3f + 0.01f * float(p);
      Object* label = Object::create("label", panel);
      label->addComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {90, 20});
      label->addComponent<Text>()->text = "Level " + std::to_string(p + 1) + " of the street run";
      Object* button = Object::create("button", panel);
      button->addComponent<RectTransform>()->place({0.5f, 1}, {0, -5}, {80, 30});
      button->addComponent<Image>();
      button->addComponent<Button>();
      Object* caption = Object::create("caption", button);
      caption->addComponent<RectTransform>()->stretch();
      caption->addComponent<Text>()->text = "PLAY";
    }
    // A press with no release in the script, so the pointer stays down through the measured
    // frames.
    Input::get().play(InputScript().mouseDown(0, {130, 100}));
    app.steps(10);
  }
};

template <class Scene>
void run(benchmark::State& state) {
  Scene scene;
  // The scene is built before this call, so its set-up is not measured. One iteration is a whole
  // app step, not the GUI or UI pass alone.
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { scene.app.step(); });
  // These counts are read after the last measured step, while the scene and its app still exist.
  // They show how much was really drawn, so a scene that stopped drawing cannot pass for a fast
  // one.
  state.counters["quads"] = double(App::current().service<DrawList2D>().quads().size());
  state.counters["gui_elements"] = double(Gui::elements().size());
  state.counters["ui_graphics"] = double(Gui::get().ui().drawn().size());
}

// The 200 elements are 20 overlays of ten GUI calls each.
void BM_GuiPass200(benchmark::State& state) {
  run<GuiScene>(state);
}
BENCHMARK(BM_GuiPass200)->Unit(benchmark::kMicrosecond);

// The 200 elements are 40 panels of five graphics each; a button counts as two, its image and its
// caption.
void BM_UiPass200(benchmark::State& state) {
  run<UiScene>(state);
}
BENCHMARK(BM_UiPass200)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "present_gl.inc"
#include "present_run.inc"

BENCHMARK_MAIN();
