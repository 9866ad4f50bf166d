/*
 * Keeps one music object alive across scene loads. start either destroys the object as a duplicate
 * or subscribes to sceneLoaded, and listening_ tells onDestroy whether there is a subscription to
 * remove.
 */
#include "menus/EggAudio.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"

void EggAudio::start() {
  // The search finds this component too, so only a count above 1 means a duplicate.
  if (engine::findObjectsOfType<EggAudio>(true).size() > 1) {
    engine::destroy(object());
    return;
  }
  engine::dontDestroyOnLoad(object());
  engine::app().scenes().sceneLoaded.add(this, [this](const engine::SceneInfo& scene) {
    if (scene.name != "EggMainmenue" && scene.name != "GameEgg") engine::destroy(object());
  });
  listening_ = true;
  if (engine::prefs().getInt("playSound", 0) == 0)
    if (auto* source = getComponent<engine::AudioSource>()) source->play();
}

void EggAudio::onDestroy() {
  if (listening_) engine::app().scenes().sceneLoaded.remove(this);
}
