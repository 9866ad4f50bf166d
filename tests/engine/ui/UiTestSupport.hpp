#pragma once
// What the UI tests share: a headless app with the input and GUI services, a component that
// draws with a given function, and plain textures.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"

namespace uitest {

struct App {
  engine::testing::HeadlessApp headless;
  App() { engine::installUiServices(headless.app()); }
  void step(int frames = 1) { headless.steps(frames); }
  // Plays the script and steps through it (and `extra` frames after).
  void play(const engine::InputScript& s, int extra = 2) {
    engine::Input::get().play(s);
    headless.steps(s.length() + extra);
  }
  void tap(engine::Vec2 p) { play(engine::InputScript().tap(0, p)); }
};

// Draws with `draw` in every GUI pass.
class Drawer : public engine::Component {
 public:
  std::function<void()> draw;
  void onGUI() override {
    if (draw) draw();
  }
};

inline Drawer* drawer(std::function<void()> draw, const char* name = "drawer") {
  auto* d = engine::Object::create(name)->addComponent<Drawer>();
  d->draw = std::move(draw);
  return d;
}

// Two taps on back-to-back frames (the second goes down in the frame the first is released),
// for a button "a" at (100, 100) and a button "b" at (300, 100), both 100 x 100: how often
// each is clicked. The immediate GUI and the retained UI must both count every tap.
struct BackToBackTaps {
  const char* what;
  engine::InputScript script;
  int a, b;
};

inline std::vector<BackToBackTaps> backToBackTaps() {
  using engine::InputScript;
  return {
      {"same button twice", InputScript().tap(0, {150, 150}).tap(1, {150, 150}), 2, 0},
      {"one button, then the other", InputScript().tap(0, {150, 150}).tap(1, {350, 150}), 1, 1},
  };
}

inline std::unique_ptr<engine::Texture> texture(int w, int h, engine::Color32 c = {255, 255, 255, 255}) {
  auto t = std::make_unique<engine::Texture>(w, h);
  t->fill(c);
  t->apply();
  return t;
}

}  // namespace uitest

#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace uitest {

inline engine::Object* canvas(int sortOrder = 0, const char* name = "Canvas") {
  engine::Object* o = engine::Object::create(name);
  o->addComponent<engine::RectTransform>();
  o->addComponent<engine::Canvas>()->sortOrder = sortOrder;
  return o;
}

inline engine::Object* eventSystem() {
  engine::Object* o = engine::Object::create("EventSystem");
  o->addComponent<engine::EventSystem>();
  return o;
}

// An element at (x, y) of size (w, h) from its parent's top-left corner.
inline engine::Object* element(engine::Object* parent, const char* name, engine::Rect r) {
  engine::Object* o = engine::Object::create(name, parent);
  o->addComponent<engine::RectTransform>()->place({0, 0}, {r.x, r.y}, {r.width, r.height});
  return o;
}

inline engine::Image* image(engine::Object* parent, const char* name, engine::Rect r,
                            engine::Color color = engine::Color::white()) {
  auto* img = element(parent, name, r)->addComponent<engine::Image>();
  img->color = color;
  return img;
}

}  // namespace uitest
