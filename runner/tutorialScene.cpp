/*
 * Turns named events into triggers on two animators or into a scene change. An animator that is
 * gone is skipped without a word.
 */
#include "runner/tutorialScene.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Message.hpp"
#include "engine/core/Scene.hpp"

bool tutorialScene::onMessage(const engine::Message& message) {
  // Routes are tried in order until one takes the message; otherwise the result is false.
  return message.route("animateCat", this, &tutorialScene::animateCat) ||
         message.route("animateHand", this, &tutorialScene::animateHand) ||
         message.route("GoToScene", this, &tutorialScene::GoToScene);
}

void tutorialScene::animateCat(const std::string& triggerName) {
  if (engine::Animator* a = cat.get()) a->setTrigger(triggerName);
}

void tutorialScene::animateHand(const std::string& triggerName) {
  if (engine::Animator* a = hand.get()) a->setTrigger(triggerName);
}

void tutorialScene::GoToScene(const std::string& sceneName) { engine::app().scenes().loadSceneAsync(sceneName); }
