#pragma once
// The boat scene as the game builds it, headless with a manual clock: its parts by name, and
// the steps a player takes (buttons pressed through their scene bindings).
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiServices.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"
#include "minigames/boat/PWLTMenuSystem.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"
#include "minigames/boat/PWLTSoundManager.hpp"
#include "scenes/BuildList.hpp"
#include "tests/support/FakeAdService.hpp"

using Manager = PWLTGameSpaceRacerManager;
using State = PWLTGameSpaceRacerManager::GameState;

class BoatScene : public ::testing::Test {
 protected:
  explicit BoatScene(engine::testing::HeadlessOptions options = {}) : h(std::move(options)) {
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.scenes());
  }
  ~BoatScene() override { engine::Time::setTimeScale(1.0f); }

  // Loads "Brontilwade" (with the recording ad service when asked) and lets its start run.
  void load(bool withAds = false) {
    h.scenes().loadScene("Brontilwade");
    h.step();
    if (withAds) ads = engine::testing::FakeAdService::create();
    ASSERT_TRUE(Manager::instance);
  }

  Manager& manager() { return *Manager::instance; }
  PWLTPlayerControl& boat() { return *Manager::Player(); }
  PWLTLevelXManager& track() { return *Manager::LevelXManager(); }
  PWLTMenuSystem& menus() { return *Manager::MenuSystem(); }
  engine::AudioSource& music() { return *PWLTSoundManager::soundMan->musicAudio; }
  engine::AudioSource& effects() { return *PWLTSoundManager::soundMan->sfxAudio; }
  std::string lastEffect() { return effects().clip() ? effects().clip()->name() : ""; }

  static engine::Object* object(const std::string& path) { return engine::findIncludingInactive(path); }
  static bool shown(const std::string& path) {
    engine::Object* o = object(path);
    return o && o->activeInHierarchy();
  }
  static float alpha(const std::string& path) { return object(path)->getComponent<engine::CanvasGroup>()->alpha; }
  static void press(const std::string& path) {
    engine::Object* o = object(path);
    ASSERT_NE(o, nullptr) << path;
    o->getComponent<engine::Button>()->press();
  }
  static std::string text(const std::string& path) { return object(path)->getComponent<engine::Text>()->text; }

  // From the main screen into a running game: Start, the screens fade out in 0.5 s while the
  // fader comes in over 0.8 s.
  void startGame() {
    press("Canvas/MainMenu/Start");
    h.stepFor(0.85);
    ASSERT_EQ(Manager::CurrentState(), State::Playing);
  }
  // One press of Escape.
  void escape() {
    engine::Input::feedKey(engine::Key::Escape, true);
    h.step();
    engine::Input::feedKey(engine::Key::Escape, false);
    h.step();
  }

  engine::testing::HeadlessApp h;
  engine::testing::FakeAdService* ads = nullptr;
};
