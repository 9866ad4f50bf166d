/*
 * Decides in two stages whether the side panels show. evaluate() tests the scene's build index
 * when the scene changes and stores the answer in ActivatePlanes; update() combines it with the
 * screen's shape each frame, so turning the device takes effect without a scene change.
 */
#include "runner/SidePlanesUI.hpp"

#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Screen.hpp"

void SidePlanesUI::awake() {
  // A copy leaves before it subscribes, so listening_ stays false and its onDestroy() has nothing
  // to remove.
  if (Instance && Instance.get() != this) {
    engine::destroy(object());
    return;
  }
  Instance = this;
  engine::app().scenes().activeSceneChanged.add(
      this, [this](const engine::SceneInfo&, const engine::SceneInfo& now) { evaluate(now.buildIndex); });
  listening_ = true;
}

void SidePlanesUI::start() {
  engine::dontDestroyOnLoad(object());
  // The listener hears only later changes, so the scene already active is judged here.
  evaluate(engine::app().scenes().activeScene().buildIndex);
}

void SidePlanesUI::evaluate(int buildIndex) {
  ActivatePlanes = std::find(ActivatesOnLevel.begin(), ActivatesOnLevel.end(), buildIndex) != ActivatesOnLevel.end();
  if (OnDebug) engine::logLine(engine::LogLevel::Info, "Actual Level: " + std::to_string(buildIndex));
}

void SidePlanesUI::update() {
  // A square screen counts as landscape: 1920x1080 and 1000x1000 show the panels, 1080x1920 hides
  // them.
  const bool show = ActivatePlanes && engine::Screen::width() >= engine::Screen::height();
  for (size_t i = 0; i < 2; ++i)
    if (engine::Object* panel = obj().child(i)) panel->setActive(show);
}

void SidePlanesUI::onDestroy() {
  if (!listening_) return;
  engine::app().scenes().activeSceneChanged.remove(this);
  listening_ = false;
}
